<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO подключена к ПК.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Подключите KARVO к ПК.</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Произошла внутренняя ошибка.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Не удалось подключиться к камере.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Проверьте, правильно ли установлены часы на компьютере и камере.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Проверьте часовой пояс.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Проверьте переход на летнее время.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Проверьте часы.</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Карта памяти</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Карта памяти + ПК</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Пользовательская настройка</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Разр. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Полное разр.</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Разр. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Исходное имя файла</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Прошло времени </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>VersionApplicationName</source>
        <translation>KARVO Zareru Ver.</translation>
    </message>
    <message>
        <source>VersionCompanyName</source>
        <translation>KARVO Camera Systems</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Папка импорта</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Выберите папку.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Автоматически создавать подпапки по дате</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Автоматически создавать подпапки по камере</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Имя импортируемого файла</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Введите&lt;br /&gt; префикс...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Начальный номер:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Добавлять имя устройства к имени файла</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Передача файлов RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Фото HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Передача фото HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Автоматически показывать снимок для просмотра</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Показывать подтверждение передачи</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Пароль камеры</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Подключение USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>Обмен данными с этой камерой зашифрован.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Эта камера не поддерживает шифрование обмена данными.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Подкл.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Тип подкл.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Эта камера уже подключалась ранее.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Эта камера ранее не подключалась, либо её безопасность невозможно подтвердить. &lt;br /&gt;(Если камера уже подключалась, проверьте, правильно ли установлены часы &lt;br /&gt;на компьютере и камере.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Выберите камеру для подключения и нажмите кнопку [Начать].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Выберите камеру для подключения и нажмите кнопку [Начать].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>Не удалось прочитать сведения о камере.</translation>
    </message>
</context>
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
</TS>
