<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Опубликована программа обновления для </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation>.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Текущая версия: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Последняя версия: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>и сразу открыть страницу загрузки?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Не удалось.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Даже в режиме Zareru Connect потребляется энергия.&lt;br /&gt;&lt;br /&gt;Переключиться в режим Zareru Connect?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>После успешного обновления микропрограммы камера автоматически перезапустится.&lt;br /&gt;&lt;br /&gt;Начать обновление микропрограммы?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No text specified!</source>
        <translation>No text specified!</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Задайте пароль.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Введите пароль, отвечающий следующим требованиям.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Количество символов</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>От 8 до 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Типы символов</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Прописные и строчные латинские буквы, цифры</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Новый пароль (для подтверждения):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Не удалось.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Введите новый пароль, отвечающий следующим требованиям.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>Текущий пароль неверен.&lt;br /&gt;&lt;br /&gt;Введите правильный пароль.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>Новый пароль и новый пароль, введённый для подтверждения, не совпадают.&lt;br /&gt;&lt;br /&gt;Введите правильный пароль.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/ru/version.xml</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>Приложение запущено.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
</TS>
