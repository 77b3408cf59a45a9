<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 已支持 Windows、macOS。&lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;了解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 已支持 Windows、macOS 和 Android。&lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;了解更多 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>更新日期： </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>检查更新 &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>激活账号</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>要激活账号，请为您的注册邮箱设置密码。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密码须为 6-18 个字符</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>设置成功。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已复制分享链接。</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>点击此处选择多个要下载的项目。</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>在这里下载高解析度音频或高清视频。</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>了解如何直接通过网页浏览器下载。</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>已复制分享链接。</translation>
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
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>保存位置：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>跳过已下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>您当前使用默认密码登录。</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>请修改密码以保障账号安全。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>密码须为 6-18 个字符</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>修改成功。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>更改邮箱地址</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>邮箱地址每月只能更改一次。
需要输入密码进行验证。</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>当前邮箱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>新邮箱</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>您的邮箱已更改。</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>输入当前密码</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>至少使用 6 个字符</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>您的密码已修改。</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;正在下载。&lt;br/&gt;确定要退出吗？部分文件可能会下载失败或无法获取数据。&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>退出提醒</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>文件下载完成。</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>点击查看 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 下载提示：短时间内下载过多视频可能导致 IP 被 YouTube 暂时封禁。建议限制下载总量（例如每天 500 个以内），并减少最大下载任务数（例如 3 个或更少）。</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>查找本地文件</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>这首歌已在您的播放列表中。</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除该列表吗？</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>未找到匹配结果： </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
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
        <translation>播放</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>自动修复 MP3 标签↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>查找歌词↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>结束下载</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>正在转换音乐</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>正在合并视频</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下载需要登录来源网站。</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>无权访问此内容。</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>这是私享视频。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>排队等待中</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>正在转换音乐...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>正在合并视频...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>下载中(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>最大下载任务数：</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 下载提示：高强度可提升速度，但可能导致 IP 被暂时封禁</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>确定要删除该列表吗？</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 个任务</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>您当前的下载位置是</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>您可以在设置中更改。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>无法写入此文件夹。</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>修改成功。</translation>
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
        <translation>时长</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4 分钟以内</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 分钟</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20 分钟以上</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>别担心，我们会发送一封邮件帮助您重置密码。</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 请输入您的注册邮箱</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 返回登录</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>请查看收件箱或垃圾邮件以重置密码。</translation>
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
        <translation>无法打开</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>桌面没有可以打开此项的程序。请复制后自行打开：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有疑问？前往&lt;span style=&quot;text-decoration: underline;&quot;&gt;帮助中心&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下载</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>输入关键词搜索或粘贴网址，然后点击搜索按钮。</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>提示 1：点击“MP3”或“MP4”按钮，按您的设置直接下载。</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>提示 2：点击“下载”按钮，选择格式和质量后下载。</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>好的，知道了。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;点击“%3&lt;span style=&quot;font-size:12pt;&quot;&gt;”即可一键下载。您当前的格式和质量为 %1 和 %2。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>如何从网站下载</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>如何从支持的网站下载？</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>知道了！</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>忘记密码 &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>新用户？立即注册  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>登录失败。</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>此桌面没有可用的钥匙串，因此无法记住密码。</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>去除水印</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>前往您感兴趣的网站。</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>播放您要下载的视频或音乐。</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>播放您要下载的视频。</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>播放您要下载的音乐或视频。</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>点击“下载”并选择质量。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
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
        <translation>登录</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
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
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>粘贴链接</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>帮助中心</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>快速下载按钮</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>点击此处下载音乐和视频</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>如何下载</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>没有可解析的内容。请先播放视频或音频。</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>授权 TikTok 以解锁收藏、点赞和私享视频的下载。</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>授权 YouTube 以解锁年龄限制视频、稍后观看、点赞的视频和私享内容的下载。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>如何下载？</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>在此输入关键词搜索或粘贴网址</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>热门网站</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;查看全部&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>查看快速入门指南</translation>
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
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>全部播放</translation>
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
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>请检查您的
网络连接。</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 重试</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>不支持的协议</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>网址格式错误</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>功能未内置</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>无法解析代理</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>无法解析主机</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>服务器响应异常</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>远程访问被拒绝</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 接受连接失败</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP 密码响应异常</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 接受连接超时</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 响应异常</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 格式异常</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 无法获取主机</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2 错误</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 无法设置传输类型</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 无法获取文件</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 命令错误</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 返回错误</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>操作超时</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 失败</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP 无法使用 REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>范围错误</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 错误</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 连接错误</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>无法续传下载</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP 无法绑定</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 搜索失败</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>未找到函数</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>被回调中止</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>函数参数错误</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>网络接口失败</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 选项语法错误</translation>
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
        <translation>未收到任何数据</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>未找到 SSL 引擎</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>无法设置 SSL 引擎</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>发送错误</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>接收错误</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 证书问题</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 加密算法错误</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>对端验证失败</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>内容编码错误</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>LDAP 网址无效</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>超出文件大小限制</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>无法使用 SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>重发数据失败</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 引擎初始化失败</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>登录被拒绝</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP 未找到</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP 权限不足</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>远程磁盘已满</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP 非法操作</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP 未知传输 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>远程文件已存在</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP 用户不存在</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>需要转换</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 证书文件错误</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>未找到远程文件</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 错误</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 关闭失败</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>套接字未就绪</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL 吊销列表文件错误</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 颁发者错误</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 失败</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 错误</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 会话错误</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 文件列表错误</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>分块传输失败</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>无可用连接</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 固定公钥不匹配</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 证书状态无效</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2 流错误</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>递归 API 调用</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>认证错误</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3 错误</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 连接错误</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>打开文件错误</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>网址解析错误</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>无法从其他网站的页面访问您电脑上的这个地址</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP 请求无效</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP 未授权</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP 禁止访问</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP 文件未找到</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP 资源被禁止</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP 无法接受</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP 需要代理认证</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP 资源已永久不可用</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP 先决条件失败</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP 请求 URI 过长</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP 服务器内部错误</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP 服务器不支持该请求</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP 网关错误</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP 无法获取服务</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>暂无文件</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请在&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;首页&lt;/span&gt;搜索关键词或粘贴网址来下载文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;如果找不到已下载的文件，可以在&lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;已下载&lt;/span&gt;中查看。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>更改文件位置</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>解析网址</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>如果所选质量不可用，文件将以最接近的可用质量保存。</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>解析窗口</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>粘贴要下载的网址</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>每行粘贴一个网址。按回车键可添加更多网址。</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>下载为</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>自动识别剪贴板中的网址  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>没有有效的网址</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>暂无音乐</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1 不支持 M4A 音频</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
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
        <translation>此视频属于某个播放列表。要显示整个播放列表还是仅显示此片段？</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>下载片段</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>部分链接是播放列表中的单个视频。要下载整个播放列表还是仅下载此片段？</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>播放队列</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>播放列表中有 %1 首歌曲</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>网络错误，请重试。</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>反馈问题</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>如果下载失败，请向我们反馈问题。 </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>反馈将发送给支持团队</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>请详细描述问题（最多 1,000 个字符）</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>写下您的问题（选填）</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>请留下您的联系邮箱</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>输入您的邮箱（必填）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>邮箱不能为空。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的邮箱地址。</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>此版本未配置支持服务，因此不会发送反馈。</translation>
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
        <translation>此内容为私享内容或不可用</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>请授权以解锁年龄限制视频、</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>稍后观看、点赞的视频及其他私享内容的下载。</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>登录后，请重新搜索以访问该内容。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>无权访问此内容</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>请联系上传者为您授予访问权限，</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>然后即可下载。</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>授权 TikTok 以启用应用内搜索，并解锁</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>收藏、点赞的视频和私享内容的下载。</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>您只能下载自己的收藏。</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>按用户名、话题标签或与您感兴趣的主题相关的任何词语搜索。</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>复制 TikTok 网址，然后点击“+ 粘贴”即可下载。</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>搜索任何您想下载的视频。</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>复制视频或音乐链接，然后点击“+ 粘贴网址”即可下载。</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>复制视频链接，然后点击“+ 粘贴网址”即可下载。</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>按歌曲、歌手、专辑和歌词搜索。</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>搜索任何您想下载的内容。</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>复制音乐或视频链接，然后点击“+ 粘贴网址”即可下载。</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>下载失败，请重试</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>照片已添加到本地文件夹： </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>请检查您的网络连接</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>此视频有多个语言版本（音轨），请选择您喜欢的一个。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>添加失败。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>搜索历史</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请尝试其他关键词或&lt;span style=&quot;color: %1;&quot;&gt;联系我们 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>此频道没有视频。</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>该用户尚未发布任何视频。</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>该用户点赞的视频为私享或为空。</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>该用户的收藏为空。</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>未找到结果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的网址无效或不支持该网站。&lt;br/&gt;请输入关键词重试或&lt;span style=&quot;color: %1;&quot;&gt;联系我们 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>原始音频</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>部分视频加载失败。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>显示全部 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>没有更多结果</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>选择要下载的项目。</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>文件已下载。</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>下载话题标签</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>下载需要登录来源网站。</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>登录您的 TikTok 账号以搜索</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>此内容为私享内容或不可用</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>授权 TikTok 以启用应用内搜索，并解锁</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>收藏、点赞和私享视频的下载。</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次观看</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>下载播放列表</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>下载频道</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>下载账号</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  个视频</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>免费注册</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>注册即表示您同意我们的使用条款。</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>已有账号？登录 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>注册成功。</translation>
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
        <translation>%1 已在运行但没有响应。请关闭它，或在系统监视器中结束它，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 无法使用其媒体库数据库，因此将退出且不做任何更改。

%2

请确保该文件及其所在文件夹可读写，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>媒体库数据库已损坏，无法读取。它已被移至一旁并保存为：

%1

%2 已新建一个空的媒体库。已下载的文件保留在原处。</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 无法使用其数据文件夹，因此将退出且不做任何更改。

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>媒体库被锁定文件

%1

占用，该文件指向 %2。该运行结束后（例如其所在的电脑已关机），可以删除此文件，然后重新启动 %3。</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>无进程</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>会话 %2 中的进程 %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 已在这台电脑的另一个会话或沙盒中使用同一媒体库运行（%2）。请在那里关闭它，然后重新启动 %1。</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 已在电脑 %2 上使用同一媒体库运行（%3）。请在那里关闭它，然后重新启动 %1。

如果那台电脑在未关闭 %1 的情况下被关机，可以删除锁定文件

%4

然后重新启动 %1。</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>%1 的另一个运行实例（%2）已接管此媒体库，因此 %1 已停止使用它并正在关闭。</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>电脑 %2 上的 %1 的另一个运行实例（%3）已接管此媒体库，因此 %1 已停止使用它并正在关闭。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>要结束直播下载吗？</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>此桌面没有系统托盘，因此关闭窗口将关闭应用程序。</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>打开新标签页</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>所有网站</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>搜索或粘贴网址</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>粘贴网址</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>磁盘已满，有更改无法保存并将丢失（共 %1 项）；请释放磁盘空间，以便下次保留您的更改。</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不更新</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>新版本 %1 已发布。是否立即更新？</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>检查更新失败</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;请重试，或从我们的网站手动下载更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新对话框</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;您使用的版本已过时。请立即更新以继续使用，只需片刻。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>退出将关闭 %1 并停止更新。
确定要退出吗？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>您使用的已是最新版本 %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>正在下载更新</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;可用更新将自动下载并安装，您也可以从我们的网站手动下载更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>点击此处下载 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>后台运行</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>更新对话框</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 次观看</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>更改保存文件夹</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>您想要：</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>关闭应用</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>磁盘空间不足。继续可能导致程序崩溃或下载失败。是否更改下载路径？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>一键下载</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>部分视频可能没有您选择的质量，此时将以最接近所设质量的版本下载。</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>选择要下载的字幕语言（如有）。</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>选择要下载的音频语言（如有）。</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>最大下载任务数</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 个任务</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 个任务</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 个任务</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 个任务</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 个任务</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 个任务</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>高强度可能提升整体下载性能，但也可能导致 IP 地址被 YouTube 暂时封禁。</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 下载提示：高强度可提升速度，但可能导致 IP 被暂时封禁。</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>跳过播放列表和搜索结果中的重复项</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>批量下载时跳过已下载的文件</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>应用启动时继续中断的下载</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>下载歌词</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>将歌词保存为本地文件</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>将歌词保存到 ID3 标签（USLT 格式）</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>特色</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>上传日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>下载位置</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>在不删除已下载文件的情况下节省磁盘空间。</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>开机时启动程序</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>在程序中隐藏成人网站</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 缓存，立即清除&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>立即清除&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>选择保存位置</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>无法在此文件夹中保存文件，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>新的下载将保存在这里；已有文件不会被移动。</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>无法取消程序开机启动。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>无法设置程序开机启动。</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>要清除浏览器的缓存文件和 Cookie 吗？您在程序中登录过的网站将要求您重新登录。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>已清除 %1 MB 缓存。</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>正在清除...</translation>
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
        <translation>关闭面板时</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>下载完成时显示通知</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>关闭应用时最小化到系统托盘</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>显示所有成人内容</translation>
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
        <translation>正在修复 YouTube 下载问题</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>我们正在处理。</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>请描述您遇到的问题并附上截图，以便我们帮您解决。</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>字幕/歌词</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>请登录您的 YouTube 账号后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>更改 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
</TS>
