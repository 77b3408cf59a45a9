<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 está disponível para Windows e macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Saiba mais &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 está disponível para Windows, macOS e Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Saiba mais &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Atualizado em: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Verificar atualizações &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Ative sua conta</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Para ativar sua conta, defina uma senha para o e-mail cadastrado.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>A senha deve ter de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Definida com sucesso.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Clique aqui para selecionar vários itens para baixar.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Baixe áudio Hi-Res ou vídeo HD aqui.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Saiba como baixar diretamente pelo navegador.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Link de compartilhamento copiado.</translation>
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
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Ignorar já baixados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Você entrou com a senha padrão.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Altere-a para manter sua conta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>A senha deve ter de 6 a 18 caracteres</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterada com sucesso.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Alterar endereço de e-mail</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Você só pode alterar seu e-mail uma vez por 
mês. A senha é necessária para a verificação.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>E-mail atual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Novo e-mail</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Seu e-mail foi alterado.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Digite sua senha atual</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Use 6 ou mais caracteres</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Sua senha foi alterada.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Download em andamento.&lt;br/&gt;Tem certeza de que deseja sair? Alguns arquivos podem não ser baixados ou não ter seus dados obtidos.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Aviso de saída</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Download do arquivo concluído.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Clique para ver &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Downloads do YouTube: baixar muitos vídeos em pouco tempo pode causar um bloqueio temporário do seu IP pelo YouTube. Recomendamos limitar o total de downloads (por ex., menos de 500 por dia) e reduzir o número máximo de tarefas de download (por ex., 3 ou menos).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Localizar arquivos locais</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta música já está na sua playlist.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>Nenhum resultado encontrado para </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à playlist</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corrigir tags MP3 automaticamente↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Encontrar letra da música↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir link no navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Encerrar download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convertendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Mesclando vídeo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>Sem acesso a este conteúdo.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este vídeo é privado.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatar</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convertendo música...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Mesclando vídeo...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Baixando(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Máx. de tarefas de download:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Downloads do YouTube: alta intensidade pode aumentar a velocidade, mas pode causar um bloqueio temporário do IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>Deseja mesmo excluir a lista?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tarefas</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Seu local de download atual é</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Você pode alterá-lo nas Configurações.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local do arquivo</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>Não é possível gravar nesta pasta.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Alterada com sucesso.</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 a 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Mais de 20 minutos</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>Não se preocupe. Enviaremos um e-mail para ajudar você a redefinir sua senha.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Digite seu e-mail cadastrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar e-mail</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Voltar ao login</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Verifique sua caixa de entrada ou spam para redefinir a senha.</translation>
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
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>A área de trabalho não tem um programa que abra isto. Copie para abrir você mesmo:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dúvidas? Acesse a &lt;span style=&quot;text-decoration: underline;&quot;&gt;Central de ajuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Como baixar</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Pesquise por palavras-chave ou cole URLs. Depois, clique no botão Pesquisar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Dica 1. Clique em &quot;MP3&quot; ou &quot;MP4&quot; para baixar diretamente de acordo com suas Configurações.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Dica 2. Clique em &quot;Baixar&quot; para escolher formato e qualidade, e baixar.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>OK, entendi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Clique em &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; para baixar com apenas um clique. Seu formato e sua qualidade atuais são %1 e %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Como baixar de sites</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>Como baixar de sites compatíveis?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Lembrar senha</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>Esqueceu a senha? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>Novo por aqui? Cadastre-se  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Login realizado com sucesso</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>Falha no login.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>Nenhum chaveiro está disponível nesta área de trabalho, por isso a senha não pode ser lembrada.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Remover marca d&apos;água</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixados</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Acesse o site que interessa a você.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Reproduza o vídeo ou a música que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Reproduza o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduza a música ou o vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Clique em Baixar e selecione a qualidade.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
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
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Colar link</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar tudo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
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
        <translation>Botão de download rápido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Clique aqui para baixar músicas e vídeos</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Como baixar</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>Nada para analisar. Reproduza um vídeo ou arquivo de áudio primeiro.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autorize o TikTok para liberar o download de favoritos, vídeos curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autorize o YouTube para liberar o download de vídeos com restrição de idade, Assistir mais tarde, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>Como baixar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Pesquise por palavras-chave ou cole a URL aqui</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sites populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver tudo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver o guia de início rápido</translation>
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
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>MusicHomeSitesBlockWd</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Reproduzir tudo</translation>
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
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Verifique sua conexão 
de rede.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Tentar novamente</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protocolo não compatível</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Falha na inicialização</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL malformada</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Recurso não incluído</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>Não foi possível resolver o proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>Não foi possível resolver o host</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Resposta inesperada do servidor</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Acesso remoto negado</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: falha ao aceitar a conexão</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: resposta inesperada à senha</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: tempo esgotado ao aceitar a conexão</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: resposta PASV inesperada</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: formato 227 inesperado</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: não foi possível obter o host</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>Problema de HTTP/2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: não foi possível definir o tipo</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Arquivo incompleto</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: não foi possível obter o arquivo</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Erro do comando QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>O servidor HTTP retornou um erro</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Erro de leitura</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: falha no PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: não é possível usar REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Erro de intervalo</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>Erro de HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>Erro de conexão SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>Não é possível retomar o download</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: falha ao vincular</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: falha na pesquisa</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Função não encontrada</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Interrompido pelo programa</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Argumento de função inválido</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Falha na interface de rede</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Redirecionamentos demais</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Opção desconhecida</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Sintaxe de opção Telnet inválida</translation>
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
        <translation>Nenhum dado recebido</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>Mecanismo SSL não encontrado</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>Não foi possível definir o mecanismo SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Erro de envio</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Erro de recebimento</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problema no certificado SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>Erro de criptografia SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Falha na verificação do servidor</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Codificação de conteúdo inválida</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL LDAP inválida</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Tamanho máximo de arquivo excedido</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>Não foi possível usar SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Falha ao reenviar os dados</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Falha ao inicializar o mecanismo SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Login negado</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: não encontrado</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: permissão negada</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Disco remoto cheio</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: operação não permitida</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID de transferência desconhecido</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>O arquivo remoto já existe</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: usuário inexistente</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Falha na conversão</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Conversão necessária</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Arquivo de certificados CA SSL inválido</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Arquivo remoto não encontrado</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>Erro de SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Falha ao encerrar o SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket não está pronto</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Arquivo de revogação SSL inválido</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Erro do emissor SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: falha no PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: erro de CSeq</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: erro de sessão</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: lista de arquivos inválida</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Falha na transferência em blocos</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>Nenhuma conexão disponível</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: a chave pública fixada não corresponde</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: status do certificado inválido</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>Erro de fluxo HTTP/2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Chamada de API recursiva</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Erro de autenticação</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>Problema de HTTP/3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>Erro de conexão QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Erro ao abrir o arquivo</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Erro ao analisar a URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>Este endereço no seu computador não pode ser acessado a partir de uma página de outro site</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: solicitação inválida</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: não autorizado</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: acesso proibido</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: arquivo não encontrado</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: recurso proibido</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: não aceitável</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: autenticação de proxy necessária</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: não está mais disponível</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: falha na pré-condição</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI da solicitação muito longo</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: erro interno do servidor</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: o servidor não aceita a solicitação</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: erro de gateway</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: serviço indisponível</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pesquise palavras-chave ou cole uma URL no &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Início&lt;/span&gt; para baixar arquivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Se não encontrar o arquivo baixado, verifique em &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Baixados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Alterar local do arquivo</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analisar URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Se a qualidade selecionada não estiver disponível, os arquivos serão salvos na qualidade disponível mais próxima.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Janela de análise</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Cole a URL para baixar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Cole uma URL por linha. Pressione Enter para adicionar mais URLs.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Baixar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Local do arquivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URLs na área de transferência automaticamente  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local de salvamento</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>Nenhuma URL válida</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>Nenhuma música</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>Áudio M4A não é compatível com %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetir lista</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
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
        <translation>Este vídeo faz parte de uma playlist. Deseja mostrar a playlist inteira ou só o clipe?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Baixar clipe</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Alguns links são vídeos individuais de uma playlist. Deseja baixar a playlist inteira ou só o clipe?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Fila de reprodução</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Esvaziar a lista</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 músicas na playlist</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Salvar arquivo</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Erro de rede. Tente novamente.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Relatar um problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Se o download falhar, relate o problema para nós. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>O relatório será enviado à equipe de suporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Descreva o problema em detalhes (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escreva sua pergunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deixe seu e-mail de contato</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Digite seu e-mail (obrigatório)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email can&apos;t be empty.</source>
        <translation>O e-mail não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>Nenhum serviço de suporte está configurado nesta versão, então o relatório não é enviado.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autorize para liberar o download de vídeos com restrição de idade,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Assistir mais tarde, vídeos curtidos e outros conteúdos privados.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Depois de entrar, pesquise novamente para acessar o conteúdo.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>Sem acesso a este conteúdo</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Peça a quem enviou o conteúdo que conceda acesso a você,</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>e então você poderá baixá-lo.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar o download</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>de favoritos, vídeos curtidos e conteúdo privado.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Você só pode baixar seus próprios favoritos.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Pesquise por nome de usuário, hashtag ou qualquer termo relacionado ao assunto do seu interesse.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copie uma URL do TikTok e clique em &quot;+ Colar&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Pesquise qualquer vídeo que deseja baixar.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo ou música e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Pesquise por música, artista, álbum e letra.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Pesquise qualquer conteúdo que deseja baixar.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copie um link de música ou vídeo e clique em &quot;+ Colar URL&quot; para baixar.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Falha no download, tente novamente</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto adicionada à pasta local: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Verifique sua conexão de rede</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>O vídeo tem várias versões de idioma (faixas de áudio). Basta escolher a sua preferida.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>Falha ao adicionar.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Histórico de pesquisa</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tente outras palavras-chave ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal não tem vídeos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuário não publicou nenhum vídeo.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Os vídeos curtidos deste usuário são privados ou não existem.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Os favoritos deste usuário estão vazios.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Você digitou uma URL inválida ou o site não é compatível. &lt;br/&gt;Digite algumas palavras para tentar novamente ou &lt;span style=&quot;color: %1;&quot;&gt;fale conosco &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Áudio original</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Alguns vídeos não foram carregados.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostrar tudo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>Não há mais resultados</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecione para baixar.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Os arquivos já foram baixados.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Baixar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>O download exige login no site de origem.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Entre na sua conta do TikTok para pesquisar</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este conteúdo é privado ou está indisponível</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autorize o TikTok para ativar a pesquisa no app e liberar o download</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>de favoritos, vídeos curtidos e vídeos privados.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
</context>
<context>
    <name>SearchTitleWd</name>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Baixar playlist</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Baixar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Baixar conta</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  vídeos</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Cadastre-se grátis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Ao se cadastrar, você concorda com nossos Termos de Uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>Já tem uma conta? Entrar &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Cadastro realizado com sucesso.</translation>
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
        <translation>O %1 já está em execução, mas não responde. Feche-o, ou encerre-o no monitor do sistema, e inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>O %1 não consegue usar o banco de dados da biblioteca e será fechado sem alterar nada.

%2

Verifique se o arquivo e a pasta dele podem ser lidos e gravados e inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>O banco de dados da biblioteca estava danificado e não pôde ser lido. Ele foi movido e guardado como:

%1

O %2 criou uma biblioteca nova e vazia. Os arquivos baixados continuam onde estão.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>O %1 não consegue usar a pasta de dados e será fechado sem alterar nada.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>A biblioteca está retida pelo arquivo de bloqueio

%1

que indica %2. Quando essa execução terminar (por exemplo, se o computador dela foi desligado), este arquivo pode ser excluído; depois, inicie o %3 novamente.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>nenhum processo</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>processo %1 na sessão %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>O %1 já está em execução neste computador com a mesma biblioteca (%2), em outra sessão ou sandbox. Feche-o lá e inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>O %1 já está em execução com a mesma biblioteca no computador %2 (%3). Feche-o lá e inicie o %1 novamente.

Se esse computador foi desligado sem fechar o %1, o arquivo de bloqueio

%4

pode ser excluído; depois, inicie o %1 novamente.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Outra execução do %1 (%2) assumiu esta biblioteca, então o %1 deixou de usá-la e está sendo fechado.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Outra execução do %1 no computador %2 (%3) assumiu esta biblioteca, então o %1 deixou de usá-la e está sendo fechado.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>Encerrar o download da transmissão ao vivo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>Não lembrar novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>This desktop has no system tray, so closing the window closes the application.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema, portanto fechar a janela fecha o aplicativo.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Abrir nova aba</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Todos os sites</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Pesquisar ou colar URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Colar URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>O disco está cheio, por isso algumas alterações não puderam ser salvas e serão perdidas (%1 no total); libere espaço no disco para que suas alterações sejam mantidas na próxima vez.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está na versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Uma nova versão %1 está disponível. Deseja atualizar agora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Falha ao verificar atualizações</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Tente novamente ou baixe as atualizações manualmente no nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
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
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Você está usando uma versão desatualizada. Atualize agora para continuar. Leva só alguns instantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Sair fechará o %1 e interromperá a atualização. 
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Você está na versão mais recente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;As atualizações disponíveis serão baixadas e instaladas automaticamente; você também pode baixá-las manualmente no nosso site.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Clique aqui para baixar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Executar em segundo plano</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>UpgradeProgressForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
</context>
<context>
    <name>WebParseWd</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizações</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Alterar pasta</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Você está atualizado!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Você deseja:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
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
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espaço em disco insuficiente. Continuar pode causar uma falha ou erros nos downloads. Deseja alterar o local de download?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Download com um clique</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Alguns vídeos podem não ter a qualidade escolhida. Nesse caso, eles serão baixados na qualidade mais próxima da definida.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Escolha um idioma de legenda para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Escolha um idioma de áudio para baixar (se disponível).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máx. de tarefas de download</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarefa</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tarefas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tarefas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tarefas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tarefas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tarefas</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Alta intensidade pode melhorar o desempenho geral dos downloads, mas também pode causar um bloqueio temporário do endereço IP pelo YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Downloads do YouTube: alta intensidade pode aumentar a velocidade, mas pode causar um bloqueio temporário do IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Ignorar duplicados em playlists e resultados de pesquisa</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Ignorar arquivos já baixados no download em lote</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Retomar downloads interrompidos ao iniciar o app</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Baixar letra</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Salvar letras como arquivos locais</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Salvar letras nas tags ID3 (formato USLT)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local de salvamento</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Local de download</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libere espaço em disco sem excluir os arquivos baixados.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Executar o programa ao iniciar o sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sites adultos no programa</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB de cache, limpar agora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de cache</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>limpar agora&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Selecionar local de salvamento</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>Não é possível salvar arquivos nesta pasta. Escolha outra.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Os novos downloads serão salvos aqui; os arquivos antigos não são movidos.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>Não foi possível impedir que o programa seja executado ao iniciar o sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>Não foi possível fazer o programa ser executado ao iniciar o sistema.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>Limpar os arquivos em cache e os cookies do navegador? Os sites em que você entrou pelo programa pedirão que você entre novamente.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>%1 MB de cache limpos.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>limpando...</translation>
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
        <translation>Ao fechar o painel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostrar notificação quando o download terminar</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar para a bandeja do sistema ao fechar o aplicativo</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Exibir todo o conteúdo adulto</translation>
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
        <translation>Os downloads do YouTube estão sendo corrigidos</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Estamos trabalhando nisso.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Descreva o problema e anexe uma captura de tela para que possamos ajudar você a resolvê-lo.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Legendas/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Entre na sua conta do YouTube e tente novamente.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Alterar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificações</translation>
    </message>
</context>
</TS>
