<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 は Windows、macOS で利用できます。&lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;詳しく見る &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 は Windows、macOS、Android で利用できます。&lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;詳しく見る &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>アップデートを確認 &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>アカウントを有効化</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>アカウントを有効にするには、登録したメールアドレスのパスワードを設定してください。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>パスワードは 6～18 文字で入力してください</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>設定しました。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>共有リンクをコピーしました。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>ここをクリックして、ダウンロードする項目を複数選択できます。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>ハイレゾ音声や HD 動画はここからダウンロード。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Web ブラウザーで直接ダウンロードする方法を見る。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>共有リンクをコピーしました。</translation>
    </message>
</context>
<context>
    <name>BallWd</name>
    <message>
        <source>BallWd</source>
        <translation>BallWd</translation>
    </message>
</context>
<context>
    <name>BatchTitleWd</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>ダウンロード済みをスキップ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>現在、初期パスワードでログインしています。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>アカウントを守るため、パスワードを変更してください。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>パスワードは 6～18 文字で入力してください</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>メールアドレスの変更</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>メールアドレスの変更は月に 1 回までです。
確認のためパスワードが必要です。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>現在のメールアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新しいメールアドレス</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>メールアドレスを変更しました。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>現在のパスワードを入力</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6 文字以上で入力してください</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>パスワードを変更しました。</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;ダウンロード中です。&lt;br/&gt;終了してもよろしいですか？一部のファイルのダウンロードやデータの取得に失敗する場合があります。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>終了の確認</translation>
    </message>
</context>
<context>
    <name>DeleteMessageBox</name>
    <message>
        <source>DeleteMessageBox</source>
        <translation>DeleteMessageBox</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>ファイルのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>クリックして確認 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube のダウンロードについて: 短時間に大量の動画をダウンロードすると、YouTube により IP が一時的にブロックされることがあります。ダウンロード総数を制限し（例: 1 日 500 件未満）、最大ダウンロードタスク数を減らす（例: 3 以下）ことをおすすめします。</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>ローカルファイルを検索</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>この曲はすでにプレイリストにあります。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>このリストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>一致する結果が見つかりませんでした: </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>downloaded_widget</source>
        <translation>downloaded_widget</translation>
    </message>
</context>
<context>
    <name>DownloadedMenu</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>リンクをブラウザーで開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3 タグを自動修正↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>歌詞を探す↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>リンクをブラウザーで開く</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>ダウンロードを終了</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>音楽を変換中</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>動画を結合中</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>ダウンロードには配信元サイトへのログインが必要です。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>このコンテンツへのアクセス権がありません。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>この動画は非公開です。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>音楽を変換中...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>動画を結合中...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>ダウンロード中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大ダウンロードタスク数:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>高速化</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube のダウンロードについて: 高強度にすると速度は上がりますが、IP が一時的にブロックされることがあります</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>このリストを削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 タスク</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 タスク</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>現在の保存先:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>設定で変更できます。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>このフォルダーには書き込めません。</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>変更しました。</translation>
    </message>
</context>
<context>
    <name>EraseWatermarkWd</name>
    <message>
        <source>EraseWatermarkWd</source>
        <translation>EraseWatermarkWd</translation>
    </message>
</context>
<context>
    <name>FilterList</name>
    <message>
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分未満</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4～20 分</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分以上</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>パスワードをお忘れの場合</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>ご安心ください。パスワード再設定用のメールをお送りします。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 登録したメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>メールを送信</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> ログインに戻る</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>受信トレイまたは迷惑メールフォルダーを確認して、パスワードを再設定してください。</translation>
    </message>
</context>
<context>
    <name>FullFrameWebview</name>
    <message>
        <source>FullFrameWebview</source>
        <translation>FullFrameWebview</translation>
    </message>
</context>
<context>
    <name>HandOffFailedNotice</name>
    <message>
        <source>Could not open</source>
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>デスクトップにこれを開くプログラムがありません。コピーしてご自身で開いてください:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ご不明な点は&lt;span style=&quot;text-decoration: underline;&quot;&gt;ヘルプセンター&lt;/span&gt;へ &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法は？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>キーワードで検索するか URL を貼り付けて、検索ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>ヒント 1: 「MP3」または「MP4」ボタンをクリックすると、設定に従って直接ダウンロードします。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>ヒント 2: 「ダウンロード」ボタンをクリックすると、形式と品質を選んでダウンロードできます。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK、わかりました。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;「%3&lt;span style=&quot;font-size:12pt;&quot;&gt;」をクリックするだけでワンクリックでダウンロードできます。現在の形式は %1、品質は %2 です。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>サイトからのダウンロード方法</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>対応サイトからダウンロードするには？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>わかりました</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>パスワードを保存</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>パスワードをお忘れですか？ &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>初めての方は新規登録  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>ログインに失敗しました。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>このデスクトップではキーチェーンを利用できないため、パスワードを記憶できません。</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ブラウズ</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>透かしを除去</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>興味のある Web サイトに移動します。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>ダウンロードしたい動画や音楽を再生します。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>ダウンロードしたい動画を再生します。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>ダウンロードしたい音楽や動画を再生します。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>「ダウンロード」をクリックして品質を選びます。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>MainMidWidget</source>
        <translation>MainMidWidget</translation>
    </message>
</context>
<context>
    <name>MainTitleWd</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>リンクを貼り付け</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>保存先を開く</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>ヘルプセンター</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>MenuButton</source>
        <translation>MenuButton</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>高速ダウンロードボタン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>ここをクリックして音楽と動画をダウンロード</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>ダウンロード方法</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>解析するものがありません。先に動画または音声を再生してください。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTok を認証すると、お気に入り、いいねした動画、非公開動画をダウンロードできます。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTube を認証すると、年齢制限付き動画、後で見る、いいねした動画、非公開コンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>ダウンロード方法は？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>キーワードで検索、または URL をここに貼り付け</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>人気のサイト</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;すべて表示&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>クイックスタートガイドを見る</translation>
    </message>
</context>
<context>
    <name>MusicHomeSite</name>
    <message>
        <source>HomeSite</source>
        <translation>HomeSite</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>すべて再生</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>NetworkError</source>
        <translation>NetworkError</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>ネットワーク接続を
確認してください。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 再試行</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>サポートされていないプロトコル</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL の形式が正しくありません</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>組み込まれていない機能です</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>プロキシを解決できません</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>ホストを解決できません</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>サーバーの応答が不正です</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>リモートアクセスが拒否されました</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: 接続の受け入れに失敗しました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: パスワードへの応答が不正です</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: 接続の受け入れがタイムアウトしました</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: PASV 応答が不正です</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: 227 応答の形式が不正です</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: ホストを取得できません</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2 の問題</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: 転送タイプを設定できません</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>ファイルが不完全です</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: ファイルを取得できません</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE コマンドのエラー</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP エラーが返されました</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>書き込みエラー</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>操作がタイムアウトしました</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: PORT に失敗しました</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: REST を使用できません</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>範囲指定のエラー</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST のエラー</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 接続エラー</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>ダウンロードを再開できません</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: バインドできません</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: 検索に失敗しました</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>関数が見つかりません</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>コールバックにより中止されました</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>関数の引数が不正です</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>ネットワークインターフェースのエラー</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>不明なオプション</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet オプションの構文エラー</translation>
    </message>
    <message>
        <source>OBSOLETE50</source>
        <translation>OBSOLETE50</translation>
    </message>
    <message>
        <source>OBSOLETE51</source>
        <translation>OBSOLETE51</translation>
    </message>
    <message>
        <source>GOT NOTHING</source>
        <translation>データを受信しませんでした</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL エンジンが見つかりません</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL エンジンを設定できません</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>送信エラー</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>受信エラー</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 証明書の問題</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 暗号方式のエラー</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>接続先の検証に失敗しました</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>コンテンツのエンコードが不正です</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP の URL が無効です</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>ファイルサイズの上限を超えました</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL を使用できません</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>データを再送できません</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL エンジンの初期化に失敗しました</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>ログインが拒否されました</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: 見つかりません</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: 権限がありません</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>リモートのディスクがいっぱいです</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: 不正な操作です</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: 不明な転送 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>リモートファイルがすでに存在します</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: ユーザーが存在しません</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>変換が必要です</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 証明書ファイルが不正です</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>リモートファイルが見つかりません</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH エラー</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL の終了処理に失敗しました</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>ソケットの準備ができていません</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL 失効リストファイルが不正です</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 発行者のエラー</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: PRET に失敗しました</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: CSeq エラー</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: セッションエラー</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: ファイル一覧が不正です</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>チャンク転送に失敗しました</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>利用できる接続がありません</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: 固定公開鍵が一致しません</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: 証明書の状態が無効です</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2 ストリームのエラー</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>API の再帰呼び出し</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3 の問題</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 接続エラー</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL の解析エラー</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>このコンピューター上のアドレスには、別のサイトのページからはアクセスできません</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: 不正なリクエスト</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: 認証されていません</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: アクセスが禁止されています</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: ファイルが見つかりません</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: リソースが禁止されています</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: 受け入れられません</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: プロキシ認証が必要です</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: 今後利用できません</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: 前提条件を満たしていません</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: リクエスト URI が長すぎます</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: サーバー内部エラー</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: サーバーがリクエストに対応していません</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: ゲートウェイエラー</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: サービスを利用できません</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>ファイルはまだありません</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;ホーム&lt;/span&gt;でキーワードを検索するか URL を貼り付けて、ファイルをダウンロードしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;ダウンロードしたファイルが見つからない場合は、&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;ダウンロード済み&lt;/span&gt;で確認できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>保存先を変更</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>URL を解析</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>選択した品質が利用できない場合は、最も近い品質で保存されます。</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>解析ウィンドウ</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>ダウンロードする URL を貼り付け</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>URL を 1 行に 1 つずつ貼り付けます。Enter キーで URL を追加できます。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>ダウンロード形式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>クリップボードの URL を自動検出  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>有効な URL がありません</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>音楽がありません</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 では M4A 音声に対応していません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
</context>
<context>
    <name>PlaylistBox</name>
    <message>
        <source>PlaylistBox</source>
        <translation>PlaylistBox</translation>
    </message>
    <message>
        <source>This video is a part of a playlist. Would you like to show the whole playlist or only the clip?</source>
        <translation>この動画はプレイリストの一部です。プレイリスト全体を表示しますか、それともこのクリップのみを表示しますか？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>クリップをダウンロード</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>一部のリンクはプレイリスト内の個別の動画です。プレイリスト全体をダウンロードしますか、それともクリップのみをダウンロードしますか？</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>再生キュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>リストを空にする</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>プレイリストに %1 曲</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>ネットワークエラーです。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>問題を報告</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>ダウンロードに失敗した場合は、問題をご報告ください。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>報告はサポートチームに送信されます</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>問題を詳しく記入してください（最大 1,000 文字）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>ご質問を記入してください（任意）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>連絡先のメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>メールアドレスを入力（必須）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>このビルドにはサポートサービスが設定されていないため、報告は送信されません。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>このコンテンツは非公開か、利用できません</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>認証すると、年齢制限付き動画、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>後で見る、いいねした動画などの非公開コンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>ログイン後、もう一度検索してコンテンツにアクセスしてください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>このコンテンツへのアクセス権がありません</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>アップロードした人にアクセス権を付与してもらうと、</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>ダウンロードできるようになります。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>TikTok を認証すると、アプリ内検索が有効になり、</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>お気に入り、いいねした動画、非公開コンテンツをダウンロードできます。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>ダウンロードできるのはご自身のお気に入りのみです。</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>ユーザー名、ハッシュタグ、または興味のあるトピックに関する言葉で検索します。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>TikTok の URL をコピーし、「+ 貼り付け」をクリックしてダウンロードします。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>ダウンロードしたい動画を検索します。</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>動画や音楽のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロードします。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>動画のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロードします。</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>曲名、アーティスト、アルバム、歌詞で検索します。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>ダウンロードしたいコンテンツを検索します。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>音楽や動画のリンクをコピーし、「+ URL を貼り付け」をクリックしてダウンロードします。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>ダウンロードに失敗しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>写真をローカルフォルダーに追加しました: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>ネットワーク接続を確認してください</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>この動画には複数の言語版（音声トラック）があります。お好みのものを選んでください。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>追加できませんでした。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>検索履歴</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>結果が見つかりませんでした</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;別のキーワードをお試しいただくか、&lt;span style=&quot;color: %1;&quot;&gt;お問い合わせください &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>このチャンネルには動画がありません。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>このユーザーはまだ動画を公開していません。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>このユーザーのいいねした動画は非公開か、ありません。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>このユーザーのお気に入りは空です。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>結果が見つかりませんでした</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力した URL が無効か、対応していないサイトです。&lt;br/&gt;キーワードを入力してもう一度お試しいただくか、&lt;span style=&quot;color: %1;&quot;&gt;お問い合わせください &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>オリジナル音声</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>一部の動画を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>すべて表示 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>これ以上結果はありません</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>ダウンロードする項目を選択してください。</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>ファイルはすでにダウンロード済みです。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>ハッシュタグをダウンロード</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>ダウンロードには配信元サイトへのログインが必要です。</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>検索するには TikTok アカウントにログインしてください</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>このコンテンツは非公開か、利用できません</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTok を認証すると、アプリ内検索が有効になり、</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>お気に入り、いいねした動画、非公開動画をダウンロードできます。</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 回視聴</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>一括ダウンロード</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>一括ダウンロード</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>プレイリストをダウンロード</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>チャンネルをダウンロード</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>アカウントをダウンロード</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  本の動画</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>無料で登録</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>登録すると、利用規約に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>アカウントをお持ちの方はログイン &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>登録しました。</translation>
    </message>
</context>
<context>
    <name>SourceList</name>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>YouTubeMusic</source>
        <translation>YouTubeMusic</translation>
    </message>
    <message>
        <source>Jamendo</source>
        <translation>Jamendo</translation>
    </message>
    <message>
        <source>4Shared</source>
        <translation>4Shared</translation>
    </message>
    <message>
        <source>SoundCloud</source>
        <translation>SoundCloud</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1 is already running but does not answer. Close it, or end it in the system monitor, and start %1 again.</source>
        <translation>%1 はすでに実行中ですが応答がありません。終了するか、システムモニターで強制終了してから、%1 を再度起動してください。</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 はライブラリのデータベースを使用できないため、何も変更せずに終了します。

%2

ファイルとそのフォルダーが読み書きできることを確認してから、%1 を再度起動してください。</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>ライブラリのデータベースが破損していて読み込めませんでした。次の名前で退避して保存しました:

%1

%2 は新しい空のライブラリを作成しました。ダウンロード済みのファイルはそのまま残っています。</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 はデータフォルダーを使用できないため、何も変更せずに終了します。

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>ライブラリはロックファイル

%1

によって保持されています（%2）。その実行が終了したら（たとえばそのコンピューターの電源が切られた場合）、このファイルを削除してかまいません。その後、%3 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>プロセスなし</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>セッション %2 のプロセス %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>プロセス %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 はこのコンピューターの別のセッションまたはサンドボックスで、同じライブラリを使って既に実行中です（%2）。そちらで閉じてから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 はコンピューター %2 で同じライブラリを使って既に実行中です（%3）。そちらで閉じてから、%1 をもう一度起動してください。

そのコンピューターが %1 を閉じずに電源を切られた場合は、ロックファイル

%4

を削除してから、%1 をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>%1 の別の実行（%2）がこのライブラリを引き継いだため、%1 はライブラリの使用を停止し、終了します。</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>コンピューター %2 上の %1 の別の実行（%3）がこのライブラリを引き継いだため、%1 はライブラリの使用を停止し、終了します。</translation>
    </message>
</context>
<context>
    <name>StdMessageBox</name>
    <message>
        <source>StdMessageBox</source>
        <translation>StdMessageBox</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>ライブ配信のダウンロードを終了しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>このデスクトップにはシステムトレイがないため、ウィンドウを閉じるとアプリケーションが終了します。</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>新しいタブを開く</translation>
    </message>
</context>
<context>
    <name>TabHeaderBtnWd</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>すべてのサイト</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>検索または URL を貼り付け</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL を貼り付け</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>ディスクがいっぱいのため変更を保存できず失われるので（合計 %1 件）、次回は変更が保持されるようディスクの空き容量を確保してください。</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 を使用しています</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新しいバージョン %1 が利用できます。今すぐアップデートしますか？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;もう一度お試しいただくか、Web サイトから手動でアップデートをダウンロードしてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここをクリックしてダウンロード &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデートダイアログ</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;お使いのバージョンは古くなっています。引き続きご利用いただくには今すぐアップデートしてください。すぐに終わります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>終了すると %1 が閉じ、アップデートが中止されます。
終了してもよろしいですか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>アップデート完了</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>最新バージョン %1 を使用しています</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>アップデートをダウンロード中</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;利用可能なアップデートは自動的にダウンロードされ、インストールされます。Web サイトから手動でダウンロードすることもできます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>ここをクリックしてダウンロード &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>アップデートダイアログ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 回視聴</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>保存フォルダーを変更</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>アップデートを確認しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>操作を選んでください:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>ディスクの空き容量が不足しています。続行するとクラッシュやダウンロードの失敗が起きる可能性があります。ダウンロード先を変更しますか？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>ワンクリックダウンロード</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>選択した品質がない動画もあります。その場合は、設定に最も近い品質でダウンロードされます。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>ダウンロードする字幕の言語を選択します（ある場合）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>ダウンロードする音声の言語を選択します（ある場合）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大ダウンロードタスク数</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 タスク</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 タスク</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 タスク</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 タスク</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 タスク</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 タスク</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>高強度にすると全体のダウンロード性能が上がる場合がありますが、YouTube により IP アドレスが一時的にブロックされることもあります。</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube のダウンロードについて: 高強度にすると速度は上がりますが、IP が一時的にブロックされることがあります。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>プレイリストと検索結果の重複をスキップ</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>一括ダウンロード時にダウンロード済みのファイルをスキップ</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>アプリの起動時に中断したダウンロードを再開</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>歌詞をダウンロード</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>歌詞をローカルファイルとして保存</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>歌詞を ID3 タグに保存（USLT 形式）</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>特徴</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>アップロード日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>再生時間</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>ダウンロードの保存先</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>キャッシュを消去</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>ダウンロードしたファイルを削除せずにディスク容量を節約します。</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>システム起動時にプログラムを実行</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>プログラム内でアダルトサイトを非表示にする</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB のキャッシュ、今すぐ消去&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>のキャッシュ</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>今すぐ消去&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>このフォルダーにはファイルを保存できません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>新しいダウンロードはここに保存されます。既存のファイルは移動されません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>システム起動時の自動実行を解除できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>システム起動時の自動実行を設定できませんでした。</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>ブラウザーのキャッシュファイルと Cookie を消去しますか？プログラム内でログインしたサイトでは再度ログインが必要になります。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB のキャッシュを消去しました。</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>クリア中...</translation>
    </message>
</context>
<context>
    <name>image_buttonClass</name>
    <message>
        <source>image_button</source>
        <translation>image_button</translation>
    </message>
    <message>
        <source>123</source>
        <translation>123</translation>
    </message>
</context>
<context>
    <name>notification_stttingClass</name>
    <message>
        <source>When close the panel</source>
        <translation>パネルを閉じるとき</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>ダウンロード完了時に通知を表示</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>アプリを閉じたときにシステムトレイに最小化</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>すべてのアダルトコンテンツを表示</translation>
    </message>
</context>
<context>
    <name>repair_dialog</name>
    <message>
        <source>repair_dialog</source>
        <translation>repair_dialog</translation>
    </message>
    <message>
        <source>YouTube downloads are being fixed</source>
        <translation>YouTube のダウンロードを修正中です</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>対応を進めています。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>問題の内容を記入し、スクリーンショットを添付してください。解決のお手伝いをいたします。</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>字幕/歌詞</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音声トラック</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTube アカウントにログインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>変更 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
