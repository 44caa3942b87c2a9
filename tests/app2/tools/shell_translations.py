#!/usr/bin/env python3
"""Adds the dialog, password and version-check texts to the eight translation catalogues.

Usage: shell_translations.py app/qml/translations
Each catalogue translation_<lang>.ts gets the contexts below; a message already present in a
context is replaced, so the script can be run again.
"""
import re
import sys
from xml.sax.saxutils import escape

LANGS = ["de", "en", "es", "fr", "it", "ja", "ru", "zh"]


def t(en, de, es, fr, it, ja, ru, zh):
    return dict(en=en, de=de, es=es, fr=fr, it=it, ja=ja, ru=ru, zh=zh)


COMPLETE = t("Completed.", "Abgeschlossen.", "Completado.", "Terminé.", "Completato.",
             "完了しました。", "Готово.", "已完成。")
FAILED = t("Failed.", "Fehlgeschlagen.", "Error.", "Échec.", "Non riuscito.", "失敗しました。",
           "Не удалось.", "失败。")
YES = t("Yes", "Ja", "Sí", "Oui", "Sì", "はい", "Да", "是")
NO = t("No", "Nein", "No", "Non", "No", "いいえ", "Нет", "否")

CONTEXTS = {
    "karvotether::PasswordInput": {
        "Set Password Message": t(
            "Configure the password.", "Legen Sie das Passwort fest.", "Configure la contraseña.",
            "Configurez le mot de passe.", "Configurare la password.",
            "パスワードを設定してください。", "Задайте пароль.", "请设置密码。"),
        "Enter Password Message": t(
            "Enter a password.", "Geben Sie ein Passwort ein.", "Introduzca una contraseña.",
            "Saisissez un mot de passe.", "Immettere una password.",
            "パスワードを入力してください。", "Введите пароль.", "请输入密码。"),
        "Camera Id": t("Camera", "Kamera", "Cámara", "Appareil photo", "Fotocamera", "カメラ",
                       "Камера", "相机"),
        "Condition Info": t(
            "Enter a password that meets the following requirements.",
            "Geben Sie ein Passwort ein, das die folgenden Anforderungen erfüllt.",
            "Introduzca una contraseña que cumpla los siguientes requisitos.",
            "Saisissez un mot de passe qui répond aux exigences suivantes.",
            "Immettere una password che soddisfi i seguenti requisiti.",
            "次の条件を満たすパスワードを入力してください。",
            "Введите пароль, отвечающий следующим требованиям.",
            "请输入符合以下要求的密码。"),
        "Number Character": t("Number of characters", "Anzahl der Zeichen",
                              "Número de caracteres", "Nombre de caractères",
                              "Numero di caratteri", "文字数", "Количество символов", "字符数"),
        "NumberCharacter description": t("Between 8 and 31.", "Zwischen 8 und 31.",
                                         "Entre 8 y 31.", "Entre 8 et 31.", "Tra 8 e 31.",
                                         "8～31文字", "От 8 до 31.", "8至31个。"),
        "Character Type": t("Types of characters", "Zeichentypen", "Tipos de caracteres",
                            "Types de caractères", "Tipi di caratteri", "文字の種類",
                            "Типы символов", "字符类型"),
        "CharacterType description": t(
            "Upper-case and lower-case alphabetic characters, numerals",
            "Groß- und Kleinbuchstaben, Ziffern", "Letras mayúsculas y minúsculas, números",
            "Lettres majuscules et minuscules, chiffres", "Lettere maiuscole e minuscole, numeri",
            "英大文字・英小文字、数字", "Прописные и строчные латинские буквы, цифры",
            "大写和小写英文字母、数字"),
        "Current password": t("Current password:", "Aktuelles Passwort:", "Contraseña actual:",
                              "Mot de passe actuel :", "Password attuale:", "現在のパスワード：",
                              "Текущий пароль:", "当前密码："),
        "New password": t("New password:", "Neues Passwort:", "Contraseña nueva:",
                          "Nouveau mot de passe :", "Nuova password:", "新しいパスワード：",
                          "Новый пароль:", "新密码："),
        "Confirm new password": t(
            "New password (for confirmation):", "Neues Passwort (zur Bestätigung):",
            "Contraseña nueva (para confirmar):", "Nouveau mot de passe (confirmation) :",
            "Nuova password (per conferma):", "新しいパスワード（確認用）：",
            "Новый пароль (для подтверждения):", "新密码（确认）："),
        "Show password": t("Display password", "Passwort anzeigen", "Mostrar contraseña",
                           "Afficher le mot de passe", "Mostra password", "パスワードを表示",
                           "Показать пароль", "显示密码"),
        "OK": t("OK", "OK", "Aceptar", "OK", "OK", "OK", "ОК", "确定"),
        "Cancel": t("Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla", "キャンセル",
                    "Отмена", "取消"),
        "Message_Complete": COMPLETE,
        "Message_Failed": FAILED,
        "error_newpw_wrong_condition": t(
            "Enter a new password that meets the following requirements.",
            "Geben Sie ein neues Passwort ein, das die folgenden Anforderungen erfüllt.",
            "Introduzca una contraseña nueva que cumpla los siguientes requisitos.",
            "Saisissez un nouveau mot de passe qui répond aux exigences suivantes.",
            "Immettere una nuova password che soddisfi i seguenti requisiti.",
            "次の条件を満たす新しいパスワードを入力してください。",
            "Введите новый пароль, отвечающий следующим требованиям.",
            "请输入符合以下要求的新密码。"),
        "error_pw_incorrect": t(
            "The current password is not correct.<br /><br />Enter the correct password.",
            "Das aktuelle Passwort ist nicht korrekt.<br /><br />Geben Sie das richtige "
            "Passwort ein.",
            "La contraseña actual no es correcta.<br /><br />Introduzca la contraseña correcta.",
            "Le mot de passe actuel est incorrect.<br /><br />Saisissez le mot de passe correct.",
            "La password attuale non è corretta.<br /><br />Immettere la password corretta.",
            "現在のパスワードが正しくありません。<br /><br />正しいパスワードを入力してください。",
            "Текущий пароль неверен.<br /><br />Введите правильный пароль.",
            "当前密码不正确。<br /><br />请输入正确的密码。"),
        "error_pw_different": t(
            "The new password and the new password entered for confirmation do not match."
            "<br /><br />Enter the correct password.",
            "Das neue Passwort und das zur Bestätigung eingegebene neue Passwort stimmen nicht "
            "überein.<br /><br />Geben Sie das richtige Passwort ein.",
            "La contraseña nueva y la contraseña nueva introducida para confirmar no coinciden."
            "<br /><br />Introduzca la contraseña correcta.",
            "Le nouveau mot de passe et le nouveau mot de passe saisi pour confirmation ne "
            "correspondent pas.<br /><br />Saisissez le mot de passe correct.",
            "La nuova password e la nuova password immessa per conferma non corrispondono."
            "<br /><br />Immettere la password corretta.",
            "新しいパスワードと確認用に入力した新しいパスワードが一致しません。<br /><br />"
            "正しいパスワードを入力してください。",
            "Новый пароль и новый пароль, введённый для подтверждения, не совпадают."
            "<br /><br />Введите правильный пароль.",
            "新密码与确认用新密码不一致。<br /><br />请输入正确的密码。"),
    },
    "karvotether::CustomDialog": {
        "Message_Complete": COMPLETE,
        "Message_Failed": FAILED,
        "power_mode_change_warning": t(
            "Even in Zareru Connect Mode, power is being consumed.<br /><br />Would you like to "
            "switch to Zareru Connect Mode?",
            "Auch im Zareru-Connect-Modus wird Strom verbraucht.<br /><br />Möchten Sie in den "
            "Zareru-Connect-Modus wechseln?",
            "Incluso en el modo Zareru Connect se consume energía.<br /><br />¿Desea cambiar al "
            "modo Zareru Connect?",
            "Même en mode Zareru Connect, de l'énergie est consommée.<br /><br />Voulez-vous "
            "passer en mode Zareru Connect ?",
            "Anche in modalità Zareru Connect viene consumata energia.<br /><br />Passare alla "
            "modalità Zareru Connect?",
            "Zareru Connectモードでも電力を消費します。<br /><br />Zareru Connectモードに"
            "切り替えますか？",
            "Даже в режиме Zareru Connect потребляется энергия.<br /><br />Переключиться в "
            "режим Zareru Connect?",
            "即使在Zareru Connect模式下也会耗电。<br /><br />是否切换到Zareru Connect模式？"),
        "firmware_update_confirmation": t(
            "After the firmware is updated successfully, the camera will be automatically "
            "restarted.<br /><br />Would you like to start updating the firmware?",
            "Nach der erfolgreichen Aktualisierung der Firmware wird die Kamera automatisch neu "
            "gestartet.<br /><br />Möchten Sie die Aktualisierung der Firmware starten?",
            "Una vez actualizado correctamente el firmware, la cámara se reiniciará "
            "automáticamente.<br /><br />¿Desea empezar a actualizar el firmware?",
            "Une fois le micrologiciel mis à jour, l'appareil photo redémarrera "
            "automatiquement.<br /><br />Voulez-vous lancer la mise à jour du micrologiciel ?",
            "Dopo l'aggiornamento del firmware, la fotocamera verrà riavviata automaticamente."
            "<br /><br />Avviare l'aggiornamento del firmware?",
            "ファームウェアの更新が完了すると、カメラは自動的に再起動します。<br /><br />"
            "ファームウェアの更新を開始しますか？",
            "После успешного обновления микропрограммы камера автоматически перезапустится."
            "<br /><br />Начать обновление микропрограммы?",
            "固件更新成功后，相机将自动重新启动。<br /><br />是否开始更新固件？"),
        "Yes": YES,
        "No": NO,
    },
    # Ours: no update server exists yet, so the addresses lie under a reserved name that never
    # resolves, and the check ends quietly as after any network error.
    "karvotether::XmlDownloadManager": {
        "URL": {lang: "https://update.karvo.invalid/zareru/%s/version.xml" % lang
                for lang in LANGS},
    },
    "KTVersionUpDialog": {
        "open_program_top": t(" ", "Für ", "Se ha publicado un programa de actualización para ",
                              "Un programme de mise à jour de ",
                              "È stato pubblicato un programma di aggiornamento per ", " ",
                              "Опубликована программа обновления для ", " "),
        "open_program_bottom": t(" update program has been opened.",
                                 " ist ein Aktualisierungsprogramm verfügbar.", ".",
                                 " a été publié.", ".",
                                 " のアップデートプログラムが公開されました。", ".",
                                 " 的更新程序已发布。"),
        "now_version_top": t("Current Version: ", "Aktuelle Version: ", "Versión actual: ",
                             "Version actuelle : ", "Versione attuale: ", "現在のバージョン：",
                             "Текущая версия: ", "当前版本："),
        "now_version_bottom": {lang: " " for lang in LANGS},
        "new_version_top": t("Latest Version: ", "Neueste Version: ", "Última versión: ",
                             "Dernière version : ", "Ultima versione: ", "最新バージョン：",
                             "Последняя версия: ", "最新版本："),
        "new_version_sep1": {lang: "." for lang in LANGS},
        "open_web_page1": t("Would you like to close the application",
                            "Möchten Sie die Anwendung schließen", "¿Desea cerrar la aplicación",
                            "Voulez-vous fermer l'application", "Chiudere l'applicazione",
                            "アプリケーションを終了して", "Закрыть приложение",
                            "是否关闭应用程序"),
        "open_web_page2": t("and immediately open the download page?",
                            "und sofort die Download-Seite öffnen?",
                            "y abrir inmediatamente la página de descarga?",
                            "et ouvrir immédiatement la page de téléchargement ?",
                            "e aprire subito la pagina di download?",
                            "すぐにダウンロードページを開きますか？",
                            "и сразу открыть страницу загрузки?", "并立即打开下载页面？"),
        "Yes_Button": YES,
        "No_Button": NO,
    },
}


def xml(text):
    return escape(text, {'"': "&quot;", "'": "&apos;"})


def message(source, translation):
    return ("    <message>\n        <source>%s</source>\n        <translation>%s</translation>\n"
            "    </message>\n" % (xml(source), xml(translation)))


def merge(path, lang):
    with open(path, encoding="utf-8") as f:
        ts = f.read()
    for context, messages in CONTEXTS.items():
        body = "".join(message(src, texts[lang]) for src, texts in messages.items())
        pattern = re.compile(r"<context>\s*<name>%s</name>\n(.*?)</context>\n" %
                             re.escape(xml(context)), re.S)
        found = pattern.search(ts)
        if found:
            kept = found.group(1)
            for src in messages:
                kept = re.sub(r"    <message>\s*<source>%s</source>.*?</message>\n" %
                              re.escape(xml(src)), "", kept, flags=re.S)
            ts = ts[:found.start()] + "<context>\n    <name>%s</name>\n%s%s</context>\n" % (
                xml(context), kept, body) + ts[found.end():]
        else:
            ts = ts.replace("</TS>", "<context>\n    <name>%s</name>\n%s</context>\n</TS>" %
                            (xml(context), body))
    with open(path, "w", encoding="utf-8") as f:
        f.write(ts)


if __name__ == "__main__":
    folder = sys.argv[1]
    for lang in LANGS:
        merge("%s/translation_%s.ts" % (folder, lang), lang)
