<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1은(는) Windows, macOS에서 사용할 수 있습니다. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;자세히 알아보기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2은(는) Windows, macOS 및 Android에서 사용할 수 있습니다. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;자세히 알아보기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>업데이트 날짜: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>업데이트 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>계정 활성화</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>계정을 활성화하려면 등록한 이메일의 비밀번호를 설정하세요.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>설정되었습니다.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크를 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>여기를 클릭하여 다운로드할 항목을 여러 개 선택하세요.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>여기에서 Hi-Res 오디오나 HD 동영상을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>웹 브라우저에서 바로 다운로드하는 방법을 알아보세요.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>공유 링크를 복사했습니다.</translation>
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
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>다운로드한 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>현재 기본 비밀번호로 로그인되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>계정을 안전하게 보호하려면 비밀번호를 변경하세요.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>비밀번호는 6~18자여야 합니다</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>이메일 주소 변경</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>이메일 주소는 한 달에 한 번만 
변경할 수 있습니다. 확인을 위해 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>현재 이메일</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>새 이메일</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>이메일이 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>현재 비밀번호 입력</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>6자 이상 입력하세요</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>비밀번호가 변경되었습니다.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;다운로드가 진행 중입니다.&lt;br/&gt;정말 종료하시겠습니까? 일부 파일의 다운로드나 데이터 가져오기에 실패할 수 있습니다.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>종료 알림</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>파일 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>클릭하여 확인 &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>YouTube 다운로드 안내: 짧은 시간에 너무 많은 동영상을 다운로드하면 YouTube에서 IP를 일시적으로 차단할 수 있습니다. 총 다운로드 수를 제한하고(예: 하루 500개 미만) 최대 다운로드 작업 수를 줄이는 것(예: 3개 이하)을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>로컬 파일 찾기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>이 노래는 이미 재생목록에 있습니다.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>일치하는 결과를 찾을 수 없습니다: </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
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
        <translation>재생</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>재생목록에 추가</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>MP3 태그 자동 수정↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>노래 가사 찾기↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>브라우저에서 링크 열기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>다운로드 종료</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>음악 변환 중</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>동영상 병합 중</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>이 콘텐츠에 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>비공개 동영상입니다.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>신고</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>음악 변환 중...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>동영상 병합 중...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>다운로드 중(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>최대 다운로드 작업 수:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>속도 향상</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>YouTube 다운로드 안내: 고강도는 속도를 높일 수 있지만 IP가 일시적으로 차단될 수 있습니다</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>목록을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>작업 %1개</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>현재 다운로드 위치:</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>설정에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>파일 위치 변경</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>이 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>변경되었습니다.</translation>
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
        <translation>길이</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>4분 미만</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4~20분</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>20분 초과</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>이번 주</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>올해</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>걱정하지 마세요. 비밀번호 재설정을 도와드리는 이메일을 보내드립니다.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> 등록한 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>이메일 보내기</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> 로그인으로 돌아가기</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>받은편지함 또는 스팸함을 확인하여 비밀번호를 재설정하세요.</translation>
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
        <translation>열 수 없음</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>데스크톱에 이것을 여는 프로그램이 없습니다. 복사하여 직접 여세요:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;궁금한 점이 있으신가요? &lt;span style=&quot;text-decoration: underline;&quot;&gt;고객센터&lt;/span&gt;로 이동 &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>확인했습니다!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>키워드로 검색하거나 URL을 붙여넣은 다음 검색 버튼을 클릭하세요.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>팁 1. &quot;MP3&quot; 또는 &quot;MP4&quot; 버튼을 클릭하면 설정에 따라 바로 다운로드합니다.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>팁 2. &quot;다운로드&quot; 버튼을 클릭하면 형식과 품질을 선택해 다운로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>네, 알겠습니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot;을(를) 클릭하면 한 번에 다운로드됩니다. 현재 형식은 %1, 품질은 %2입니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>지원 사이트에서 다운로드하는 방법</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>확인했습니다!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>로드 중</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>비밀번호를 잊으셨나요? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>처음이신가요? 가입하기  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>로그인되었습니다</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>이 데스크톱에서는 키체인을 사용할 수 없어 비밀번호를 기억할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>둘러보기</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>워터마크 제거</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>관심 있는 웹사이트로 이동하세요.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>다운로드할 동영상이나 음악을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>다운로드할 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>다운로드할 음악이나 동영상을 재생하세요.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>다운로드를 클릭하고 품질을 선택하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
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
        <translation>로그인</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>이전 크기로</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>링크 붙여넣기</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>모두 일시 정지</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>모두 시작</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>파일 위치 열기</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>고객센터</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>빠른 다운로드 버튼</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>여기를 클릭하여 음악과 동영상 다운로드</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>분석할 항목이 없습니다. 먼저 동영상이나 오디오 파일을 재생하세요.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>TikTok을 인증하면 즐겨찾기, 좋아요 표시한 동영상, 비공개 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>YouTube를 인증하면 연령 제한 동영상, 나중에 볼 동영상, 좋아요 표시한 동영상, 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>다운로드 방법</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>키워드로 검색하거나 여기에 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>인기 사이트</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;모두 보기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>빠른 시작 가이드 보기</translation>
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
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>모두 재생</translation>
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
        <translation>네트워크 오류</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>네트워크 연결을 
확인하세요.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> 다시 시도</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>지원되지 않는 프로토콜</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>초기화 실패</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>잘못된 URL 형식</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>기본 제공되지 않는 기능</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>프록시를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>호스트를 확인할 수 없음</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>서버 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>원격 액세스 거부됨</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP 연결 수락 실패</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP 비밀번호 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP 연결 수락 시간 초과</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP PASV 응답이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP 227 형식이 올바르지 않음</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP 호스트를 가져올 수 없음</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>HTTP/2 문제</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP 전송 유형을 설정할 수 없음</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>불완전한 파일</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP 파일을 가져올 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>QUOTE 명령 오류</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>HTTP 오류 반환</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>쓰기 오류</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>업로드 실패</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>읽기 오류</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>메모리 부족</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>작업 시간 초과</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP PORT 실패</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP REST를 사용할 수 없음</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>범위 오류</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>HTTP POST 오류</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>SSL 연결 오류</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>다운로드를 이어받을 수 없음</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>파일을 읽을 수 없음</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP 바인딩 실패</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP 검색 실패</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>함수를 찾을 수 없음</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>콜백에 의해 중단됨</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>잘못된 함수 인수</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>네트워크 인터페이스 실패</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>리디렉션이 너무 많음</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>알 수 없는 옵션</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Telnet 옵션 구문 오류</translation>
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
        <translation>받은 데이터 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>SSL 엔진을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>SSL 엔진을 설정할 수 없음</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>전송 오류</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>수신 오류</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>SSL 인증서 문제</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>SSL 암호화 오류</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>상대방 확인 실패</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>잘못된 콘텐츠 인코딩</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>잘못된 LDAP URL</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>파일 크기 초과</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>SSL을 사용할 수 없음</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>데이터 재전송 실패</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>SSL 엔진 초기화 실패</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>로그인 거부됨</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP 찾을 수 없음</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP 권한 없음</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>원격 디스크 공간 부족</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP 잘못된 작업</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP 알 수 없는 전송 ID</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>원격 파일이 이미 있음</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP 사용자 없음</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>변환 실패</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>변환 필요</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>SSL CA 인증서 파일 오류</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>원격 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>SSH 오류</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>SSL 종료 실패</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>소켓이 준비되지 않음</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>SSL 인증서 해지 목록 파일 오류</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>SSL 발급자 오류</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP PRET 실패</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP CSeq 오류</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP 세션 오류</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP 파일 목록 오류</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>청크 전송 실패</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>사용 가능한 연결 없음</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL 고정 공개 키 불일치</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL 인증서 상태가 올바르지 않음</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>HTTP/2 스트림 오류</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>재귀적 API 호출</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>인증 오류</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>HTTP/3 문제</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>QUIC 연결 오류</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>파일 열기 오류</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>내부 오류</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>URL 분석 오류</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>다른 사이트의 페이지에서는 이 컴퓨터의 주소에 접근할 수 없습니다</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP 잘못된 요청</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP 인증되지 않음</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP 액세스 금지</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP 파일을 찾을 수 없음</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP 리소스 금지</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP 허용되지 않음</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP 프록시 인증 필요</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP 더 이상 사용할 수 없음</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP 사전 조건 실패</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP 요청 URI가 너무 김</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP 내부 서버 오류</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP 서버가 요청을 지원하지 않음</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP 게이트웨이 오류</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP 서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>아직 파일이 없습니다</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;홈&lt;/span&gt;에서 키워드를 검색하거나 URL을 붙여넣어 파일을 다운로드하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;다운로드한 파일을 찾을 수 없으면 &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;다운로드 완료&lt;/span&gt;에서 확인하세요.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>파일 위치 변경</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>URL 분석</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>선택한 품질을 사용할 수 없으면 가장 비슷한 품질로 저장됩니다.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>분석 창</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>다운로드할 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>한 줄에 URL을 하나씩 붙여넣으세요. Enter 키를 누르면 URL을 더 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>다운로드 형식</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>클립보드의 URL 자동 감지  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>유효한 URL이 없습니다</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>음악 없음</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>%1에서는 M4A 오디오가 지원되지 않습니다</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>다시 재생</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>재생목록</translation>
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
        <translation>이 동영상은 재생목록의 일부입니다. 전체 재생목록을 표시할까요, 아니면 이 클립만 표시할까요?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>클립 다운로드</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>일부 링크는 재생목록 안의 개별 동영상입니다. 전체 재생목록을 다운로드할까요, 아니면 클립만 다운로드할까요?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>재생 대기열</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>목록 비우기</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>재생목록에 %1곡</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>파일 저장</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>네트워크 오류입니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>문제 신고</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>다운로드에 실패하면 문제를 신고해 주세요. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>신고 내용은 지원팀에 전송됩니다</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>문제를 자세히 설명하세요(최대 1,000자)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>질문을 입력하세요(선택 사항)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>연락받을 이메일 주소를 남겨 주세요</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>이메일 입력(필수)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>이메일을 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>올바른 이메일 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>이 빌드에는 지원 서비스가 설정되어 있지 않아 신고가 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>비공개이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>인증하면 연령 제한 동영상,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>나중에 볼 동영상, 좋아요 표시한 동영상 및 기타 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>로그인한 후 다시 검색하여 콘텐츠에 액세스하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>이 콘텐츠에 액세스할 수 없음</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>업로더에게 액세스 권한을 요청하면</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>TikTok을 인증하면 앱 내 검색을 사용하고</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>즐겨찾기, 좋아요 표시한 동영상, 비공개 콘텐츠를 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>본인의 즐겨찾기만 다운로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>사용자 이름, 해시태그 또는 관심 있는 주제와 관련된 단어로 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>TikTok URL을 복사한 다음 &quot;+ 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>다운로드할 동영상을 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상 또는 음악 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>동영상 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>노래, 아티스트, 앨범, 가사로 검색하세요.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>다운로드할 콘텐츠를 검색하세요.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>음악 또는 동영상 링크를 복사한 다음 &quot;+ URL 붙여넣기&quot;를 클릭하여 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>다운로드에 실패했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>로컬 폴더에 사진을 추가했습니다: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>네트워크 연결을 확인하세요</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>이 동영상에는 여러 언어 버전(오디오 트랙)이 있습니다. 원하는 것을 선택하세요.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최고</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>검색 기록</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;다른 키워드로 검색하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>이 채널에는 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>이 사용자는 아직 동영상을 게시하지 않았습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>이 사용자가 좋아요 표시한 동영상이 비공개이거나 없습니다.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>이 사용자의 즐겨찾기가 비어 있습니다.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>검색 결과 없음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 URL을 입력했거나 지원되지 않는 사이트입니다. &lt;br/&gt;검색어를 입력하여 다시 시도하거나 &lt;span style=&quot;color: %1;&quot;&gt;문의하기 &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>원본 오디오</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>일부 동영상을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>모두 보기 &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>더 이상 결과가 없습니다</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>다운로드할 항목을 선택하세요.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>이미 다운로드한 파일입니다.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>해시태그 다운로드</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>다운로드하려면 원본 사이트에 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>검색하려면 TikTok 계정에 로그인하세요</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>비공개이거나 사용할 수 없는 콘텐츠입니다</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>TikTok을 인증하면 앱 내 검색을 사용하고</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>즐겨찾기, 좋아요 표시한 동영상, 비공개 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>일괄 다운로드</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>일괄 다운로드</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>재생목록 다운로드</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>채널 다운로드</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>계정 다운로드</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  개 동영상</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>가입</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>무료 가입</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>가입하면 이용 약관에 동의하게 됩니다.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>이미 계정이 있으신가요? 로그인 &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>가입되었습니다.</translation>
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
        <translation>%1이(가) 이미 실행 중이지만 응답하지 않습니다. 닫거나 시스템 모니터에서 종료한 다음 %1을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1이(가) 라이브러리 데이터베이스를 사용할 수 없어 아무것도 변경하지 않고 종료합니다.

%2

파일과 해당 폴더를 읽고 쓸 수 있는지 확인한 다음 %1을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>라이브러리 데이터베이스가 손상되어 읽을 수 없습니다. 다음 이름으로 옮겨 보관했습니다:

%1

%2이(가) 비어 있는 새 라이브러리를 만들었습니다. 다운로드한 파일은 그대로 있습니다.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1이(가) 데이터 폴더를 사용할 수 없어 아무것도 변경하지 않고 종료합니다.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>라이브러리가 잠금 파일

%1

에 의해 사용 중입니다(%2). 해당 실행이 끝났다면(예: 그 컴퓨터가 꺼진 경우) 이 파일을 삭제해도 됩니다. 그런 다음 %3을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>프로세스 없음</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>세션 %2의 프로세스 %1</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>프로세스 %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1이(가) 이 컴퓨터의 다른 세션 또는 샌드박스에서 같은 라이브러리로 이미 실행 중입니다(%2). 그곳에서 닫은 다음 %1을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1이(가) 컴퓨터 %2에서 같은 라이브러리로 이미 실행 중입니다(%3). 그곳에서 닫은 다음 %1을(를) 다시 시작하세요.

해당 컴퓨터가 %1을(를) 닫지 않은 채 꺼졌다면 잠금 파일

%4

을(를) 삭제한 다음 %1을(를) 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>다른 %1 실행(%2)이 이 라이브러리를 넘겨받았으므로 %1은(는) 라이브러리 사용을 중단하고 종료합니다.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>컴퓨터 %2의 다른 %1 실행(%3)이 이 라이브러리를 넘겨받았으므로 %1은(는) 라이브러리 사용을 중단하고 종료합니다.</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>라이브 스트림 다운로드를 종료할까요?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>다시 알리지 않기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>이 데스크톱에는 시스템 트레이가 없으므로 창을 닫으면 애플리케이션이 종료됩니다.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>새 탭 열기</translation>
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
        <translation>닫기</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>모든 사이트</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>검색 또는 URL 붙여넣기</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>URL 붙여넣기</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>디스크가 가득 차서 변경 사항을 저장하지 못해 잃게 되므로(모두 %1개), 다음번에는 변경 사항이 유지되도록 디스크 공간을 확보하세요.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 가능</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;다시 시도하거나 웹사이트에서 업데이트를 직접 다운로드하세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트 대화 상자</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>업데이트 필요</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;오래된 버전을 사용 중입니다. 계속하려면 지금 업데이트하세요. 잠시면 끝납니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>종료하면 %1이(가) 닫히고 업데이트가 중지됩니다. 
정말 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>최신 버전 %1을(를) 사용 중입니다</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;사용 가능한 업데이트가 자동으로 다운로드되고 설치됩니다. 웹사이트에서 직접 다운로드할 수도 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>여기를 클릭하여 다운로드 &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>업데이트 대화 상자</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source> views</source>
        <translation> 조회</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>저장 폴더 변경</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>최신 버전입니다!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>원하는 작업:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>애플리케이션 닫기</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시하지 않기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>다시 표시하지 않기</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>디스크 공간이 부족합니다. 계속하면 프로그램이 멈추거나 다운로드에 실패할 수 있습니다. 다운로드 경로를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>원클릭 다운로드</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>일부 동영상에는 선택한 품질이 없을 수 있습니다. 이 경우 설정과 가장 가까운 품질로 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>다운로드할 자막 언어를 선택하세요(있는 경우).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>다운로드할 오디오 언어를 선택하세요(있는 경우).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>최대 다운로드 작업 수</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>작업 1개</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>작업 2개</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>작업 3개</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>작업 4개</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>작업 5개</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>작업 6개</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>고강도는 전체 다운로드 성능을 높일 수 있지만 YouTube에서 IP 주소를 일시적으로 차단할 수도 있습니다.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>YouTube 다운로드 안내: 고강도는 속도를 높일 수 있지만 IP가 일시적으로 차단될 수 있습니다.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>재생목록과 검색 결과에서 중복 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>일괄 다운로드 시 다운로드한 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>앱 시작 시 중단된 다운로드 재개</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>출력 폴더</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>가사 다운로드</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>가사를 로컬 파일로 저장</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>가사를 ID3 태그에 저장(USLT 형식)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>최고 품질</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>업로드 날짜</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>다운로드 위치</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>다운로드한 파일을 삭제하지 않고 디스크 공간을 확보합니다.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>시스템 시작 시 프로그램 실행</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>프로그램에서 성인 웹사이트 숨기기</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB 캐시, 지금 지우기&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>지금 지우기&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>저장 위치 선택</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>이 폴더에는 파일을 저장할 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>새 다운로드는 여기에 저장되며, 기존 파일은 이동되지 않습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>시스템 시작 시 프로그램 실행을 해제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>시스템 시작 시 프로그램 실행을 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>브라우저의 캐시 파일과 쿠키를 지울까요? 프로그램에서 로그인한 사이트에 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>캐시 %1 MB를 지웠습니다.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>지우는 중...</translation>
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
        <translation>패널을 닫을 때</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>다운로드가 완료되면 알림 표시</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>앱을 닫으면 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>모든 성인 콘텐츠 표시</translation>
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
        <translation>YouTube 다운로드 문제를 수정하고 있습니다</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>해결 중입니다.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>문제 해결을 도와드릴 수 있도록 문제를 설명하고 스크린샷을 첨부해 주세요.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>자막/가사</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>오디오 트랙</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>분석 실패</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>YouTube 계정에 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>변경 </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
</TS>
