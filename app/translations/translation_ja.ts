<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>すべてのカメラ</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVOがPCに接続されました。</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>KARVOをPCに接続してください。</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>内部エラーが発生しました。</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>カメラとの接続に失敗しました。</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>エラーコード</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>パソコンとカメラの時計が正しく設定されているか確認してください。</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. タイムゾーンを確認してください。</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. 夏時間を確認してください。</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. 時刻を確認してください。</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>メモリーカード</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>メモリーカード + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>8K解像度</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>フル解像度</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>4K解像度</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>元のファイル名</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>ファームウェアを更新しています</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(経過時間 </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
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
        <translation>保存先</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>取り込みフォルダー</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>日付ごとにサブフォルダーを自動作成</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>カメラごとにサブフォルダーを自動作成</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>取り込みファイル名</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>接頭辞を&lt;br /&gt;入力...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>開始番号:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>取り込みファイル名に機器名を含める</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>RAWファイル転送</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>HLGフォト</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    HLGフォト転送</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>確認画像を自動表示</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>転送確認ダイアログを表示</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>カメラのパスワード</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>起動時にアプリケーションの更新を確認</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>USB接続</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>このカメラの通信内容は暗号化されています。</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>このカメラは通信内容の暗号化に対応していません。</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>機器名</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>このカメラは過去に接続したことがあります。</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>このカメラは過去に接続したことがないか、安全性を確認できません。&lt;br /&gt;(過去に接続したことがある場合は、パソコンとカメラの時計が&lt;br /&gt;正しく設定されているか確認してください。)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>すべてのカメラ</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>接続するカメラを選択し、[開始]ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>接続するカメラを選択し、[開始]ボタンをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>カメラの情報を取得できませんでした。</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation> </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> のアップデートプログラムが公開されました。</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>アプリケーションを終了して</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>すぐにダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Zareru Connectモードでも電力を消費します。&lt;br /&gt;&lt;br /&gt;Zareru Connectモードに切り替えますか？</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>ファームウェアの更新が完了すると、カメラは自動的に再起動します。&lt;br /&gt;&lt;br /&gt;ファームウェアの更新を開始しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>パスワードを設定してください。</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>次の条件を満たすパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>文字数</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>8～31文字</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>文字の種類</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>英大文字・英小文字、数字</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード：</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード：</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認用）：</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>次の条件を満たす新しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>現在のパスワードが正しくありません。&lt;br /&gt;&lt;br /&gt;正しいパスワードを入力してください。</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>新しいパスワードと確認用に入力した新しいパスワードが一致しません。&lt;br /&gt;&lt;br /&gt;正しいパスワードを入力してください。</translation>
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
        <translation>https://update.karvo.invalid/zareru/ja/version.xml</translation>
    </message>
</context>
</TS>
