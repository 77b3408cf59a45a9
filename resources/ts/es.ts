<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 is available on Windows, macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;&quot;&gt;%1 está disponible para Windows y macOS. &lt;/span&gt;&lt;span style=&quot;font-size:11pt; color: %2; &quot;&gt;Más información &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 is available on Windows, macOS and Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Learn More &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:11pt;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;%2 está disponible para Windows, macOS y Android. &lt;/span&gt;&lt;span style=&quot;font-size:11pt;                                 color:%1;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;;&quot;&gt;Más información &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Updated: </source>
        <translation>Actualizado: </translation>
    </message>
    <message>
        <source>Check for Updates &gt;</source>
        <translation>Buscar actualizaciones &gt;</translation>
    </message>
</context>
<context>
    <name>ActivateAccountWindow</name>
    <message>
        <source>Activate Your Account</source>
        <translation>Activa tu cuenta</translation>
    </message>
    <message>
        <source>To activate your account, please set a password for your registered email.</source>
        <translation>Para activar tu cuenta, establece una contraseña para tu correo electrónico registrado.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>La contraseña debe tener entre 6 y 18 caracteres</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Set successfully.</source>
        <translation>Establecida correctamente.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFailedBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Enlace para compartir copiado.</translation>
    </message>
</context>
<context>
    <name>AutoCloseFloatTip</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Click here to select multiple items you want to download.</source>
        <translation>Haz clic aquí para seleccionar varios elementos que quieras descargar.</translation>
    </message>
    <message>
        <source>Download Hi-Res audio or HD video here.</source>
        <translation>Descarga audio Hi-Res o video HD aquí.</translation>
    </message>
    <message>
        <source>Learn how to download directly with the web browser.</source>
        <translation>Aprende a descargar directamente con el navegador web.</translation>
    </message>
</context>
<context>
    <name>AutoCloseMessageBox</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Share link copied.</source>
        <translation>Enlace para compartir copiado.</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Skip downloaded</source>
        <translation>Omitir descargados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
</context>
<context>
    <name>ChangeDefaultPasswordWindow</name>
    <message>
        <source>You are currently logged in with the default password.</source>
        <translation>Has iniciado sesión con la contraseña predeterminada.</translation>
    </message>
    <message>
        <source>Please change it to keep your account safe.</source>
        <translation>Cámbiala para mantener tu cuenta segura.</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Password must be 6-18 characters</source>
        <translation>La contraseña debe tener entre 6 y 18 caracteres</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Cambiada correctamente.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Change email address</source>
        <translation>Cambiar correo electrónico</translation>
    </message>
    <message>
        <source>You can only change your email address once a 
month. Password is required for verification.</source>
        <translation>Solo puedes cambiar tu correo electrónico una vez al 
mes. Se requiere la contraseña para verificarlo.</translation>
    </message>
    <message>
        <source>Current email</source>
        <translation>Correo actual</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>New email</source>
        <translation>Correo nuevo</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your email has been changed.</source>
        <translation>Tu correo electrónico se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ChangePasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message>
        <source>Use 6 or more characters</source>
        <translation>Usa 6 caracteres o más</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your password has been changed.</source>
        <translation>Tu contraseña se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>CloseSequence</name>
    <message>
        <source>&lt;html&gt;&lt;p&gt;Download in progress.&lt;br/&gt;Are you sure you want to quit? Some files may fail to download or retrieve data.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;Descarga en curso.&lt;br/&gt;¿Seguro que quieres salir? Es posible que algunos archivos no se descarguen o no se obtengan sus datos.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CloseTipDialog</name>
    <message>
        <source>Exit Reminder</source>
        <translation>Aviso de salida</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DownloadCompleteTips</name>
    <message>
        <source>Download complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>File download completed.</source>
        <translation>Archivo descargado.</translation>
    </message>
    <message>
        <source>Click to check &gt;</source>
        <translation>Haz clic para verlo &gt;</translation>
    </message>
</context>
<context>
    <name>DownloadWarningWd</name>
    <message>
        <source>For YouTube download: Downloading too many videos in a short time may result in a temporary IP block by YouTube. We recommend limiting your total downloads(e.g., under 500 per day) and reducing the maximum number of Max download tasks(e.g., 3 or fewer).</source>
        <translation>Descargas de YouTube: descargar demasiados videos en poco tiempo puede provocar un bloqueo temporal de tu IP por parte de YouTube. Te recomendamos limitar el total de descargas (p. ej., menos de 500 al día) y reducir el número máximo de tareas de descarga (p. ej., 3 o menos).</translation>
    </message>
</context>
<context>
    <name>DownloadedListWd</name>
    <message>
        <source>Find local files</source>
        <translation>Buscar archivos locales</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>This song is already in your playlist.</source>
        <translation>Esta canción ya está en tu lista de reproducción.</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quieres eliminar la lista?</translation>
    </message>
    <message>
        <source>We couldn&apos;t find a match for </source>
        <translation>No encontramos resultados para </translation>
    </message>
</context>
<context>
    <name>DownloadedMainWd</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Añadir a la lista de reproducción</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Auto-Fix MP3 Tags↗</source>
        <translation>Corregir etiquetas MP3 automáticamente↗</translation>
    </message>
    <message>
        <source>Find Song Lyrics↗</source>
        <translation>Buscar letra↗</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DownloadedOperateWd</name>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
</context>
<context>
    <name>DownloadingMenu</name>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Open Link in Browse</source>
        <translation>Abrir enlace en el navegador</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
</context>
<context>
    <name>DownloadingOperateWd</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>End Download</source>
        <translation>Finalizar descarga</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music</source>
        <translation>Convirtiendo música</translation>
    </message>
    <message>
        <source>Mergeing video</source>
        <translation>Combinando video</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>La descarga requiere iniciar sesión en el sitio de origen.</translation>
    </message>
    <message>
        <source>No access to this content.</source>
        <translation>No tienes acceso a este contenido.</translation>
    </message>
    <message>
        <source>This is a private video.</source>
        <translation>Este video es privado.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informar</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Combinando video...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>DownloadingWd</name>
    <message>
        <source>Waiting in queue</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Converting music ...</source>
        <translation>Convirtiendo música...</translation>
    </message>
    <message>
        <source>Merging video ...</source>
        <translation>Combinando video...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Downloading(</source>
        <translation>Descargando(</translation>
    </message>
    <message>
        <source>Max download tasks:</source>
        <translation>Máx. de tareas de descarga:</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Boost Speed</source>
        <translation>Acelerar</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block</source>
        <translation>Descargas de YouTube: una intensidad alta puede mejorar la velocidad, pero puede provocar un bloqueo temporal de la IP</translation>
    </message>
    <message>
        <source>Do you really want to delete the list?</source>
        <translation>¿Seguro que quieres eliminar la lista?</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>%1 Tasks</source>
        <translation>%1 tareas</translation>
    </message>
    <message>
        <source>Your current download location is</source>
        <translation>Tu ubicación de descarga actual es</translation>
    </message>
    <message>
        <source>You can change it in the Settings.</source>
        <translation>Puedes cambiarla en Configuración.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambiar ubicación del archivo</translation>
    </message>
    <message>
        <source>This folder cannot be written to.</source>
        <translation>No se puede escribir en esta carpeta.</translation>
    </message>
    <message>
        <source>Changed successfully.</source>
        <translation>Cambiada correctamente.</translation>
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
        <translation>Duración</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Under 4 minutes</source>
        <translation>Menos de 4 minutos</translation>
    </message>
    <message>
        <source>4 - 20 minutes</source>
        <translation>4 - 20 minutos</translation>
    </message>
    <message>
        <source>Over 20 minutes</source>
        <translation>Más de 20 minutos</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
</context>
<context>
    <name>ForgetpwdWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forget Password</source>
        <translation>Contraseña olvidada</translation>
    </message>
    <message>
        <source>Don&apos;t worry. We will send an email to help you reset your password.</source>
        <translation>No te preocupes. Te enviaremos un correo para ayudarte a restablecer tu contraseña.</translation>
    </message>
    <message>
        <source> Please enter your registered Email</source>
        <translation> Introduce tu correo electrónico registrado</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source> Return to Login</source>
        <translation> Volver a iniciar sesión</translation>
    </message>
    <message>
        <source>Please check your inbox/spam to reset password.</source>
        <translation>Revisa tu bandeja de entrada o la carpeta de spam para restablecer la contraseña.</translation>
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
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <source>The desktop has no program that opens this. Copy it to open it yourself:</source>
        <translation>El escritorio no tiene ningún programa que abra esto. Cópialo para abrirlo tú mismo:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>HowToDownload10</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Have question? Go to &lt;span style=&quot;text-decoration: underline;&quot;&gt;Help Center&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¿Tienes preguntas? Visita el &lt;span style=&quot;text-decoration: underline;&quot;&gt;Centro de ayuda&lt;/span&gt; &amp;gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Cómo descargar</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>¿Cómo descargar?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Search by keywords or paste URLs. Then, click on the Search button.</source>
        <translation>Busca por palabras clave o pega URL. Después, haz clic en el botón Buscar.</translation>
    </message>
    <message>
        <source>Tip 1. Click &quot;MP3&quot; or &quot;MP4&quot; button to download directly according to your Settings.</source>
        <translation>Consejo 1. Haz clic en «MP3» o «MP4» para descargar directamente según tu configuración.</translation>
    </message>
    <message>
        <source>Tip 2. Click &quot;Download&quot; button to select formats and quality, and download.</source>
        <translation>Consejo 2. Haz clic en «Descargar» para elegir formato y calidad, y descargar.</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSearch</name>
    <message>
        <source>OK, I see.</source>
        <translation>De acuerdo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Click &quot;%3&lt;span style=&quot;font-size:12pt;&quot;&gt;&quot; to download with just one-click. Your current format and quality are %1 and %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot;font-size:12pt;&quot;&gt;Haz clic en «%3&lt;span style=&quot;font-size:12pt;&quot;&gt;» para descargar con un solo clic. Tu formato y calidad actuales son %1 y %2.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HowToDownloadForSites10</name>
    <message>
        <source>How to download from sites</source>
        <translation>Cómo descargar desde sitios</translation>
    </message>
    <message>
        <source>How to Download from Supported Sites?</source>
        <translation>¿Cómo descargar desde los sitios compatibles?</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
</context>
<context>
    <name>LibraryItem</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
</context>
<context>
    <name>LoadingWd</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember password</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>Forgot password &gt;</source>
        <translation>¿Olvidaste la contraseña? &gt;</translation>
    </message>
    <message>
        <source>New here? Sign up  &gt;</source>
        <translation>¿Eres nuevo? Regístrate  &gt;</translation>
    </message>
    <message>
        <source>Logged in successfully</source>
        <translation>Sesión iniciada correctamente</translation>
    </message>
    <message>
        <source>Failed to login.</source>
        <translation>No se pudo iniciar sesión.</translation>
    </message>
    <message>
        <source>No keychain is available on this desktop, so the password cannot be remembered.</source>
        <translation>No hay ningún llavero disponible en este escritorio, por lo que no se puede recordar la contraseña.</translation>
    </message>
</context>
<context>
    <name>MainMidWidget</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Erase Watermark</source>
        <translation>Quitar marca de agua</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargados</translation>
    </message>
    <message>
        <source>Go to the website that interests you.</source>
        <translation>Ve al sitio web que te interese.</translation>
    </message>
    <message>
        <source>Play the video or music you want to download.</source>
        <translation>Reproduce el video o la música que quieras descargar.</translation>
    </message>
    <message>
        <source>Play the video you want to download.</source>
        <translation>Reproduce el video que quieras descargar.</translation>
    </message>
    <message>
        <source>Play the music or video you want to download.</source>
        <translation>Reproduce la música o el video que quieras descargar.</translation>
    </message>
    <message>
        <source>Click Download and select the quality.</source>
        <translation>Haz clic en Descargar y elige la calidad.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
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
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Pegar enlace</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Start All</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>Open File Location</source>
        <translation>Abrir ubicación del archivo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Centro de ayuda</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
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
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MultiCefBrowser</name>
    <message>
        <source>Fast Download button</source>
        <translation>Botón de descarga rápida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Click here to download music &amp; video</source>
        <translation>Haz clic aquí para descargar música y videos</translation>
    </message>
    <message>
        <source>MultiCefBrowser</source>
        <translation>MultiCefBrowser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>How to download</source>
        <translation>Cómo descargar</translation>
    </message>
    <message>
        <source>Nothing to parse. Please play videos or audio files first.</source>
        <translation>No hay nada que analizar. Reproduce primero un video o un archivo de audio.</translation>
    </message>
    <message>
        <source>Authorize TikTok to unlock downloads of Favorites, Liked, and private videos.</source>
        <translation>Autoriza TikTok para desbloquear la descarga de favoritos, videos que te gustan y videos privados.</translation>
    </message>
    <message>
        <source>Authorize YouTube to unlock downloads of age-restricted videos, watch later, liked videos, and private content.</source>
        <translation>Autoriza YouTube para desbloquear la descarga de videos con restricción de edad, Ver más tarde, videos que te gustan y contenido privado.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MusicHomePage</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>How to Download?</source>
        <translation>¿Cómo descargar?</translation>
    </message>
    <message>
        <source>Search by keywords or paste URL here</source>
        <translation>Busca por palabras clave o pega una URL aquí</translation>
    </message>
    <message>
        <source>Popular Sites</source>
        <translation>Sitios populares</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;View All&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:8pt;&quot;&gt;Ver todo&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>Get a quick start guide</source>
        <translation>Ver la guía de inicio rápido</translation>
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
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>MusicWd</name>
    <message>
        <source>Play All</source>
        <translation>Reproducir todo</translation>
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
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Please check your network 
connection.</source>
        <translation>Comprueba tu conexión 
de red.</translation>
    </message>
    <message>
        <source> Retry</source>
        <translation> Reintentar</translation>
    </message>
</context>
<context>
    <name>NetworkErrorCode</name>
    <message>
        <source>UNSUPPORTED PROTOCOL</source>
        <translation>Protocolo no compatible</translation>
    </message>
    <message>
        <source>FAILED INIT</source>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>URL MALFORMAT</source>
        <translation>URL mal formada</translation>
    </message>
    <message>
        <source>NOT BUILT IN</source>
        <translation>Función no incluida</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE PROXY</source>
        <translation>No se pudo resolver el proxy</translation>
    </message>
    <message>
        <source>COULDNT RESOLVE HOST</source>
        <translation>No se pudo resolver el host</translation>
    </message>
    <message>
        <source>COULDNT CONNECT</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>WEIRD SERVER REPLY</source>
        <translation>Respuesta inesperada del servidor</translation>
    </message>
    <message>
        <source>REMOTE ACCESS DENIED</source>
        <translation>Acceso remoto denegado</translation>
    </message>
    <message>
        <source>FTP ACCEPT FAILED</source>
        <translation>FTP: error al aceptar la conexión</translation>
    </message>
    <message>
        <source>FTP WEIRD PASS REPLY</source>
        <translation>FTP: respuesta inesperada a la contraseña</translation>
    </message>
    <message>
        <source>FTP ACCEPT TIMEOUT</source>
        <translation>FTP: tiempo de espera agotado al aceptar</translation>
    </message>
    <message>
        <source>FTP WEIRD PASV REPLY</source>
        <translation>FTP: respuesta PASV inesperada</translation>
    </message>
    <message>
        <source>FTP WEIRD 227 FORMAT</source>
        <translation>FTP: formato 227 inesperado</translation>
    </message>
    <message>
        <source>FTP CANT GET HOST</source>
        <translation>FTP: no se pudo obtener el host</translation>
    </message>
    <message>
        <source>HTTP2 PROBLEM</source>
        <translation>Problema de HTTP/2</translation>
    </message>
    <message>
        <source>FTP COULDNT SET TYPE</source>
        <translation>FTP: no se pudo establecer el tipo</translation>
    </message>
    <message>
        <source>PARTIAL FILE</source>
        <translation>Archivo incompleto</translation>
    </message>
    <message>
        <source>FTP COULDNT RETR FILE</source>
        <translation>FTP: no se pudo obtener el archivo</translation>
    </message>
    <message>
        <source>OBSOLETE20</source>
        <translation>OBSOLETE20</translation>
    </message>
    <message>
        <source>QUOTE ERROR</source>
        <translation>Error del comando QUOTE</translation>
    </message>
    <message>
        <source>HTTP RETURNED ERROR</source>
        <translation>El servidor HTTP devolvió un error</translation>
    </message>
    <message>
        <source>WRITE ERROR</source>
        <translation>Error de escritura</translation>
    </message>
    <message>
        <source>OBSOLETE24</source>
        <translation>OBSOLETE24</translation>
    </message>
    <message>
        <source>UPLOAD FAILED</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>READ ERROR</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>OUT OF MEMORY</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>OPERATION TIMEDOUT</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>OBSOLETE29</source>
        <translation>OBSOLETE29</translation>
    </message>
    <message>
        <source>FTP PORT FAILED</source>
        <translation>FTP: error de PORT</translation>
    </message>
    <message>
        <source>FTP COULDNT USE REST</source>
        <translation>FTP: no se puede usar REST</translation>
    </message>
    <message>
        <source>OBSOLETE32</source>
        <translation>OBSOLETE32</translation>
    </message>
    <message>
        <source>RANGE ERROR</source>
        <translation>Error de rango</translation>
    </message>
    <message>
        <source>HTTP POST ERROR</source>
        <translation>Error de HTTP POST</translation>
    </message>
    <message>
        <source>SSL CONNECT ERROR</source>
        <translation>Error de conexión SSL</translation>
    </message>
    <message>
        <source>BAD DOWNLOAD RESUME</source>
        <translation>No se puede reanudar la descarga</translation>
    </message>
    <message>
        <source>FILE COULDNT READ FILE</source>
        <translation>No se pudo leer el archivo</translation>
    </message>
    <message>
        <source>LDAP CANNOT BIND</source>
        <translation>LDAP: no se pudo enlazar</translation>
    </message>
    <message>
        <source>LDAP SEARCH FAILED</source>
        <translation>LDAP: error de búsqueda</translation>
    </message>
    <message>
        <source>OBSOLETE40</source>
        <translation>OBSOLETE40</translation>
    </message>
    <message>
        <source>FUNCTION NOT FOUND</source>
        <translation>Función no encontrada</translation>
    </message>
    <message>
        <source>ABORTED BY CALLBACK</source>
        <translation>Cancelado por el programa</translation>
    </message>
    <message>
        <source>BAD FUNCTION ARGUMENT</source>
        <translation>Argumento de función incorrecto</translation>
    </message>
    <message>
        <source>OBSOLETE44</source>
        <translation>OBSOLETE44</translation>
    </message>
    <message>
        <source>INTERFACE FAILED</source>
        <translation>Error de la interfaz de red</translation>
    </message>
    <message>
        <source>OBSOLETE46</source>
        <translation>OBSOLETE46</translation>
    </message>
    <message>
        <source>TOO MANY REDIRECTS</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>UNKNOWN OPTION</source>
        <translation>Opción desconocida</translation>
    </message>
    <message>
        <source>TELNET OPTION SYNTAX</source>
        <translation>Sintaxis de opción Telnet incorrecta</translation>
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
        <translation>No se recibieron datos</translation>
    </message>
    <message>
        <source>SSL ENGINE NOTFOUND</source>
        <translation>Motor SSL no encontrado</translation>
    </message>
    <message>
        <source>SSL ENGINE SETFAILED</source>
        <translation>No se pudo establecer el motor SSL</translation>
    </message>
    <message>
        <source>SEND ERROR</source>
        <translation>Error de envío</translation>
    </message>
    <message>
        <source>RECV ERROR</source>
        <translation>Error de recepción</translation>
    </message>
    <message>
        <source>OBSOLETE57</source>
        <translation>OBSOLETE57</translation>
    </message>
    <message>
        <source>SSL CERTPROBLEM</source>
        <translation>Problema con el certificado SSL</translation>
    </message>
    <message>
        <source>SSL CIPHER</source>
        <translation>Error de cifrado SSL</translation>
    </message>
    <message>
        <source>PEER FAILED VERIFICATION</source>
        <translation>Error al verificar el servidor</translation>
    </message>
    <message>
        <source>BAD CONTENT ENCODING</source>
        <translation>Codificación de contenido incorrecta</translation>
    </message>
    <message>
        <source>LDAP INVALID URL</source>
        <translation>URL de LDAP no válida</translation>
    </message>
    <message>
        <source>FILESIZE EXCEEDED</source>
        <translation>Tamaño máximo de archivo superado</translation>
    </message>
    <message>
        <source>USE SSL FAILED</source>
        <translation>No se pudo usar SSL</translation>
    </message>
    <message>
        <source>SEND FAIL REWIND</source>
        <translation>Error al reenviar los datos</translation>
    </message>
    <message>
        <source>SSL ENGINE INITFAILED</source>
        <translation>Error al inicializar el motor SSL</translation>
    </message>
    <message>
        <source>LOGIN DENIED</source>
        <translation>Inicio de sesión denegado</translation>
    </message>
    <message>
        <source>TFTP NOTFOUND</source>
        <translation>TFTP: no encontrado</translation>
    </message>
    <message>
        <source>TFTP PERM</source>
        <translation>TFTP: permiso denegado</translation>
    </message>
    <message>
        <source>REMOTE DISK FULL</source>
        <translation>Disco remoto lleno</translation>
    </message>
    <message>
        <source>TFTP ILLEGAL</source>
        <translation>TFTP: operación no permitida</translation>
    </message>
    <message>
        <source>TFTP UNKNOWNID</source>
        <translation>TFTP: ID de transferencia desconocido</translation>
    </message>
    <message>
        <source>REMOTE FILE EXISTS</source>
        <translation>El archivo remoto ya existe</translation>
    </message>
    <message>
        <source>TFTP NOSUCHUSER</source>
        <translation>TFTP: el usuario no existe</translation>
    </message>
    <message>
        <source>CONV FAILED</source>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>CONV REQD</source>
        <translation>Conversión necesaria</translation>
    </message>
    <message>
        <source>SSL CACERT BADFILE</source>
        <translation>Archivo de certificados CA SSL incorrecto</translation>
    </message>
    <message>
        <source>REMOTE FILE NOT FOUND</source>
        <translation>Archivo remoto no encontrado</translation>
    </message>
    <message>
        <source>SSH ERROR</source>
        <translation>Error de SSH</translation>
    </message>
    <message>
        <source>SSL SHUTDOWN FAILED</source>
        <translation>Error al cerrar SSL</translation>
    </message>
    <message>
        <source>SOCKET NOT READY</source>
        <translation>Socket no preparado</translation>
    </message>
    <message>
        <source>SSL CRL BADFILE</source>
        <translation>Archivo de revocación SSL incorrecto</translation>
    </message>
    <message>
        <source>SSL ISSUER ERROR</source>
        <translation>Error del emisor SSL</translation>
    </message>
    <message>
        <source>FTP PRET FAILED</source>
        <translation>FTP: error de PRET</translation>
    </message>
    <message>
        <source>RTSP CSEQ ERROR</source>
        <translation>RTSP: error de CSeq</translation>
    </message>
    <message>
        <source>RTSP SESSION ERROR</source>
        <translation>RTSP: error de sesión</translation>
    </message>
    <message>
        <source>FTP BAD FILE LIST</source>
        <translation>FTP: lista de archivos incorrecta</translation>
    </message>
    <message>
        <source>CHUNK FAILED</source>
        <translation>Error de transferencia por bloques</translation>
    </message>
    <message>
        <source>NO CONNECTION AVAILABLE</source>
        <translation>No hay conexiones disponibles</translation>
    </message>
    <message>
        <source>SSL PINNED PUBKEY NOT MATCH</source>
        <translation>SSL: la clave pública fijada no coincide</translation>
    </message>
    <message>
        <source>SSL INVALIDCERTSTATUS</source>
        <translation>SSL: estado de certificado no válido</translation>
    </message>
    <message>
        <source>HTTP2 STREAM ERROY</source>
        <translation>Error de flujo HTTP/2</translation>
    </message>
    <message>
        <source>RECURSIVE API CALL</source>
        <translation>Llamada recursiva a la API</translation>
    </message>
    <message>
        <source>AUTH ERROR</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>HTTP3 PROBLEM</source>
        <translation>Problema de HTTP/3</translation>
    </message>
    <message>
        <source>QUIC CONNECT ERROR</source>
        <translation>Error de conexión QUIC</translation>
    </message>
    <message>
        <source>OPEN FILE ERROR</source>
        <translation>Error al abrir el archivo</translation>
    </message>
    <message>
        <source>INTENEL ERROR</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>DOWNLOAD ERROR</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>PARSE URL ERROR</source>
        <translation>Error al analizar la URL</translation>
    </message>
    <message>
        <source>THIS ADDRESS ON YOUR COMPUTER CANNOT BE REACHED FROM A PAGE ON ANOTHER SITE</source>
        <translation>No se puede acceder a esta dirección de tu ordenador desde una página de otro sitio</translation>
    </message>
    <message>
        <source>HTTP INVALID REQUEST</source>
        <translation>HTTP: solicitud no válida</translation>
    </message>
    <message>
        <source>HTTP UNAUTHORIZED</source>
        <translation>HTTP: no autorizado</translation>
    </message>
    <message>
        <source>HTTP ACCESS FORBIDDEN</source>
        <translation>HTTP: acceso prohibido</translation>
    </message>
    <message>
        <source>HTTP FILE NOT FOUND</source>
        <translation>HTTP: archivo no encontrado</translation>
    </message>
    <message>
        <source>HTTP RESOURCE FORBIDDEN</source>
        <translation>HTTP: recurso prohibido</translation>
    </message>
    <message>
        <source>HTTP UNACCEPTABLE</source>
        <translation>HTTP: no aceptable</translation>
    </message>
    <message>
        <source>HTTP PROXY AUTHENTICATION REQUIRED</source>
        <translation>HTTP: se requiere autenticación del proxy</translation>
    </message>
    <message>
        <source>HTTP NEVER AVAILABLE</source>
        <translation>HTTP: ya no está disponible</translation>
    </message>
    <message>
        <source>HTTP PREREQUISITE FAILURE</source>
        <translation>HTTP: error de condición previa</translation>
    </message>
    <message>
        <source>HTTP REQUEST URI TOO LONG</source>
        <translation>HTTP: URI de solicitud demasiado larga</translation>
    </message>
    <message>
        <source>HTTP INTERNAL SERVER ERROR</source>
        <translation>HTTP: error interno del servidor</translation>
    </message>
    <message>
        <source>HTTP SERVER DOES NOT SUPPORT THE REQUEST</source>
        <translation>HTTP: el servidor no admite la solicitud</translation>
    </message>
    <message>
        <source>HTTP GATEWAY ERROR</source>
        <translation>HTTP: error de puerta de enlace</translation>
    </message>
    <message>
        <source>HTTP CANNOT GET SERVICE</source>
        <translation>HTTP: servicio no disponible</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>NoFilesYet</name>
    <message>
        <source>No files yet</source>
        <translation>Aún no hay archivos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try to search keywords or paste URL from &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Home&lt;/span&gt; to download files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Busca palabras clave o pega una URL desde &lt;span style=&quot;text-decoration: underline; color:%1;&quot;&gt;Inicio&lt;/span&gt; para descargar archivos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;If you can&apos;t find the downloaded file, you can check on &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Downloaded&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 14px;&quot;&gt;Si no encuentras el archivo descargado, puedes consultarlo en &lt;span style=&quot;text-decoration: underline; color:%1; font-family: &apos;Poppins&apos;, &apos;Microsoft YaHei&apos;; font-size: 16px;&quot;&gt;Descargados&lt;/span&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>PageMessageDispatcher</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Change file location</source>
        <translation>Cambiar ubicación del archivo</translation>
    </message>
</context>
<context>
    <name>PasteUrlDialog</name>
    <message>
        <source>Parse URL</source>
        <translation>Analizar URL</translation>
    </message>
    <message>
        <source>If the selected quality is unavailable, files will be saved in the most similar quality present.</source>
        <translation>Si la calidad seleccionada no está disponible, los archivos se guardarán en la calidad disponible más parecida.</translation>
    </message>
    <message>
        <source>Parse Window</source>
        <translation>Ventana de análisis</translation>
    </message>
    <message>
        <source>Paste the URL to Download</source>
        <translation>Pega la URL para descargar</translation>
    </message>
    <message>
        <source>Paste URLs one per line. And press Enter to add more URLs.</source>
        <translation>Pega una URL por línea. Pulsa Intro para añadir más URL.</translation>
    </message>
    <message>
        <source>Download as</source>
        <translation>Descargar como</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>File Location</source>
        <translation>Ubicación del archivo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Auto-detect URL on clipboard  </source>
        <translation>Detectar URL del portapapeles automáticamente  </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
    <message>
        <source>No valid URL</source>
        <translation>No hay ninguna URL válida</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>No music</source>
        <translation>No hay música</translation>
    </message>
    <message>
        <source>M4A audio is not supported on %1</source>
        <translation>El audio M4A no es compatible con %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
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
        <translation>Este video forma parte de una lista de reproducción. ¿Quieres mostrar la lista completa o solo el clip?</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista de reproducción</translation>
    </message>
    <message>
        <source>Download Clip</source>
        <translation>Descargar clip</translation>
    </message>
    <message>
        <source>Some links are individual videos within a playlist. Would yould you like to download the whole playlist or only the clip?</source>
        <translation>Algunos enlaces son videos individuales de una lista de reproducción. ¿Quieres descargar la lista completa o solo el clip?</translation>
    </message>
</context>
<context>
    <name>PlaylistItemWd</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>PlaylistWd</name>
    <message>
        <source>Play Queue</source>
        <translation>Cola de reproducción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Empty the List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>%1 songs in the playlist</source>
        <translation>%1 canciones en la lista de reproducción</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>ReportAnIssue</name>
    <message>
        <source>Network error. Please try again.</source>
        <translation>Error de red. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>If the download fails, please report the issue to us. </source>
        <translation>Si la descarga falla, infórmanos del problema. </translation>
    </message>
    <message>
        <source>The report will be sent to the support team</source>
        <translation>El informe se enviará al equipo de soporte</translation>
    </message>
    <message>
        <source>Describe the issue in detail (max. 1,000 characters)</source>
        <translation>Describe el problema en detalle (máx. 1.000 caracteres)</translation>
    </message>
    <message>
        <source>Write down your question (Not required)</source>
        <translation>Escribe tu pregunta (opcional)</translation>
    </message>
    <message>
        <source>Please leave your contact email address</source>
        <translation>Deja tu correo electrónico de contacto</translation>
    </message>
    <message>
        <source>Enter your Email (Required)</source>
        <translation>Introduce tu correo electrónico (obligatorio)</translation>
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
        <translation>El correo electrónico no puede estar vacío.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduce un correo electrónico válido.</translation>
    </message>
    <message>
        <source>No support service is configured in this build, so the report is not sent.</source>
        <translation>Esta versión no tiene ningún servicio de soporte configurado, así que el informe no se envía.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
</context>
<context>
    <name>RequestLoginWd</name>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este contenido es privado o no está disponible</translation>
    </message>
    <message>
        <source>Please authorize to unlock downloads of age-restricted</source>
        <translation>Autoriza el acceso para desbloquear la descarga de videos con restricción de edad,</translation>
    </message>
    <message>
        <source>videos, Watch Later, Liked videos, and other private content.</source>
        <translation>Ver más tarde, videos que te gustan y otro contenido privado.</translation>
    </message>
    <message>
        <source>After logging in, please search again to access the content.</source>
        <translation>Después de iniciar sesión, vuelve a buscar para acceder al contenido.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>No access to this content</source>
        <translation>No tienes acceso a este contenido</translation>
    </message>
    <message>
        <source>Please kindly ask the uploader to grant you access, and</source>
        <translation>Pide a quien lo subió que te conceda acceso</translation>
    </message>
    <message>
        <source>then you can download it.</source>
        <translation>y después podrás descargarlo.</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock downloads</source>
        <translation>Autoriza TikTok para activar la búsqueda en la aplicación y desbloquear la descarga</translation>
    </message>
    <message>
        <source>of favorites, liked videos, and private content.</source>
        <translation>de favoritos, videos que te gustan y contenido privado.</translation>
    </message>
    <message>
        <source>You can only download your own Favorites.</source>
        <translation>Solo puedes descargar tus propios favoritos.</translation>
    </message>
</context>
<context>
    <name>SearchHome</name>
    <message>
        <source>Search by username, hashtag, or any term related to the topic you are interested in.</source>
        <translation>Busca por nombre de usuario, hashtag o cualquier término relacionado con el tema que te interese.</translation>
    </message>
    <message>
        <source>Copy a TikTok URL, and click &quot;+ Paste&quot; to download.</source>
        <translation>Copia una URL de TikTok y haz clic en «+ Pegar» para descargar.</translation>
    </message>
    <message>
        <source>Search for any video you want to download.</source>
        <translation>Busca cualquier video que quieras descargar.</translation>
    </message>
    <message>
        <source>Copy a video or music link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un enlace de video o música y haz clic en «+ Pegar URL» para descargar.</translation>
    </message>
    <message>
        <source>Copy a video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un enlace de video y haz clic en «+ Pegar URL» para descargar.</translation>
    </message>
    <message>
        <source>Search by song, artist, album, and lyrics.</source>
        <translation>Busca por canción, artista, álbum o letra.</translation>
    </message>
    <message>
        <source>Search for any content you want to download.</source>
        <translation>Busca cualquier contenido que quieras descargar.</translation>
    </message>
    <message>
        <source>Copy a music or video link, and click &quot;+ Paste URL&quot; to download.</source>
        <translation>Copia un enlace de música o video y haz clic en «+ Pegar URL» para descargar.</translation>
    </message>
</context>
<context>
    <name>SearchInsItemDetailInfoWd</name>
    <message>
        <source>Change </source>
        <translation>Cambiar </translation>
    </message>
</context>
<context>
    <name>SearchInsListItemWd</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Download failed, please try again</source>
        <translation>Error de descarga, inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Photo Added to local folder: </source>
        <translation>Foto añadida a la carpeta local: </translation>
    </message>
    <message>
        <source>Please check your network connection</source>
        <translation>Comprueba tu conexión de red</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>No se pudo añadir.</translation>
    </message>
</context>
<context>
    <name>SearchListItemAudioWd</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>SearchListItemVideoWd</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>SearchListItemWd</name>
    <message>
        <source>The video has multiple language versions (audio tracks). Just choose your preferred one.</source>
        <translation>Este video tiene varias versiones de idioma (pistas de audio). Elige la que prefieras.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Failed to add.</source>
        <translation>No se pudo añadir.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
</context>
<context>
    <name>SearchListNextWd</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>SearchMusicHistoryList</name>
    <message>
        <source>Search History</source>
        <translation>Historial de búsqueda</translation>
    </message>
</context>
<context>
    <name>SearchNoFound</name>
    <message>
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please try different keywords or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prueba con otras palabras clave o &lt;span style=&quot;color: %1;&quot;&gt;contáctanos &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchNoFoundUrl</name>
    <message>
        <source>This channel has no videos.</source>
        <translation>Este canal no tiene videos.</translation>
    </message>
    <message>
        <source>This user has not published any videos.</source>
        <translation>Este usuario no ha publicado ningún video.</translation>
    </message>
    <message>
        <source>This user&apos;s liked videos are private or empty.</source>
        <translation>Los videos que le gustan a este usuario son privados o no hay ninguno.</translation>
    </message>
    <message>
        <source>This user&apos;s favorites are empty.</source>
        <translation>Los favoritos de este usuario están vacíos.</translation>
    </message>
    <message>
        <source>No results found</source>
        <translation>No se encontraron resultados</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You&apos;ve entered an invalid URL or the site is not supported. &lt;br/&gt;Please enter some words to try again or &lt;span style=&quot;color: %1;&quot;&gt;contact us &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Has introducido una URL no válida o el sitio no es compatible. &lt;br/&gt;Escribe algunas palabras para volver a intentarlo o &lt;span style=&quot;color: %1;&quot;&gt;contáctanos &amp;gt;&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SearchOptionBuilder</name>
    <message>
        <source>Original Audio</source>
        <translation>Audio original</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Some videos fail to load.</source>
        <translation>Algunos videos no se pudieron cargar.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show all &gt;</source>
        <translation>Mostrar todo &gt;</translation>
    </message>
    <message>
        <source>No more results</source>
        <translation>No hay más resultados</translation>
    </message>
    <message>
        <source>Select to download.</source>
        <translation>Selecciona para descargar.</translation>
    </message>
    <message>
        <source>Files are already downloaded.</source>
        <translation>Los archivos ya están descargados.</translation>
    </message>
    <message>
        <source>Download Hashtag</source>
        <translation>Descargar hashtag</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista de reproducción</translation>
    </message>
    <message>
        <source>Download requires login to the source site.</source>
        <translation>La descarga requiere iniciar sesión en el sitio de origen.</translation>
    </message>
    <message>
        <source>Log into your TikTok Account to Search</source>
        <translation>Inicia sesión en tu cuenta de TikTok para buscar</translation>
    </message>
    <message>
        <source>This content is private or unavailable</source>
        <translation>Este contenido es privado o no está disponible</translation>
    </message>
    <message>
        <source>Authorize TikTok to enable in-app search and unlock</source>
        <translation>Autoriza TikTok para activar la búsqueda en la aplicación y desbloquear la descarga</translation>
    </message>
    <message>
        <source>of Favorites, Liked, and private videos.</source>
        <translation>de favoritos, videos que te gustan y videos privados.</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizaciones</translation>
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
        <translation>Descarga por lotes</translation>
    </message>
</context>
<context>
    <name>SearchTitlesWd</name>
    <message>
        <source>Bulk Download</source>
        <translation>Descarga por lotes</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Download Playlist</source>
        <translation>Descargar lista de reproducción</translation>
    </message>
    <message>
        <source>Download Channel</source>
        <translation>Descargar canal</translation>
    </message>
    <message>
        <source>Download Account</source>
        <translation>Descargar cuenta</translation>
    </message>
    <message>
        <source>  videos</source>
        <translation>  videos</translation>
    </message>
</context>
<context>
    <name>SetPasswordWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>SettingAccountPage</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
</context>
<context>
    <name>SignupWindow</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Sign up for Free</source>
        <translation>Regístrate gratis</translation>
    </message>
    <message>
        <source>By signing up, you agree to our Term of Use.</source>
        <translation>Al registrarte, aceptas nuestras Condiciones de uso.</translation>
    </message>
    <message>
        <source>Already have an account? Log in &gt;</source>
        <translation>¿Ya tienes una cuenta? Inicia sesión &gt;</translation>
    </message>
    <message>
        <source>Sign up successfully.</source>
        <translation>Registro completado.</translation>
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
        <translation>%1 ya se está ejecutando pero no responde. Ciérralo, o finalízalo en el monitor del sistema, y vuelve a iniciar %1.</translation>
    </message>
    <message>
        <source>%1 cannot use its library database, so it will quit without changing anything.

%2

Make sure the file and its folder can be read and written, then start %1 again.</source>
        <translation>%1 no puede usar la base de datos de su biblioteca, así que se cerrará sin cambiar nada.

%2

Asegúrate de que el archivo y su carpeta se puedan leer y escribir, y vuelve a iniciar %1.</translation>
    </message>
    <message>
        <source>The library database was damaged and could not be read. It has been moved aside and kept as:

%1

%2 has started a new, empty library. Downloaded files stay where they are.</source>
        <translation>La base de datos de la biblioteca estaba dañada y no se pudo leer. Se ha apartado y guardado como:

%1

%2 ha creado una biblioteca nueva y vacía. Los archivos descargados siguen donde estaban.</translation>
    </message>
    <message>
        <source>%1 cannot use its data folder, so it will quit without changing anything.

%2</source>
        <translation>%1 no puede usar su carpeta de datos, así que se cerrará sin cambiar nada.

%2</translation>
    </message>
    <message>
        <source>The library is held by the lock file

%1

which names %2. Once that run has ended (for example, its computer was switched off), this file may be deleted; then start %3 again.</source>
        <translation>La biblioteca está retenida por el archivo de bloqueo

%1

que nombra a %2. Cuando esa ejecución haya terminado (por ejemplo, si se apagó el ordenador en que se ejecutaba), puedes eliminar este archivo; después, inicia %3 de nuevo.</translation>
    </message>
    <message>
        <source>no process</source>
        <translation>ningún proceso</translation>
    </message>
    <message>
        <source>process %1 in session %2</source>
        <translation>proceso %1 en la sesión %2</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>proceso %1</translation>
    </message>
    <message>
        <source>%1 is already running on this computer on the same library (%2), in another session or sandbox. Close it there, then start %1 again.</source>
        <translation>%1 ya se está ejecutando en este ordenador con la misma biblioteca (%2), en otra sesión o entorno aislado. Ciérralo allí y vuelve a iniciar %1.</translation>
    </message>
    <message>
        <source>%1 is already running on the same library on the computer %2 (%3). Close it there, then start %1 again.

If that computer was switched off without closing %1, the lock file

%4

may be deleted; then start %1 again.</source>
        <translation>%1 ya se está ejecutando con la misma biblioteca en el ordenador %2 (%3). Ciérralo allí y vuelve a iniciar %1.

Si ese ordenador se apagó sin cerrar %1, puedes eliminar el archivo de bloqueo

%4

y después volver a iniciar %1.</translation>
    </message>
    <message>
        <source>Another run of %1 (%2) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Otra ejecución de %1 (%2) ha tomado el control de esta biblioteca, así que %1 ha dejado de usarla y se está cerrando.</translation>
    </message>
    <message>
        <source>Another run of %1 on the computer %2 (%3) has taken over this library, so %1 has stopped using it and is closing.</source>
        <translation>Otra ejecución de %1 en el ordenador %2 (%3) ha tomado el control de esta biblioteca, así que %1 ha dejado de usarla y se está cerrando.</translation>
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
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>StopDownloadMessageBox</name>
    <message>
        <source>End the live stream download?</source>
        <translation>¿Finalizar la descarga de la transmisión en directo?</translation>
    </message>
    <message>
        <source>Don&apos;t remind me again.</source>
        <translation>No volver a recordármelo.</translation>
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
        <translation>Este escritorio no tiene bandeja del sistema, así que al cerrar la ventana se cierra la aplicación.</translation>
    </message>
</context>
<context>
    <name>TabHeadBtnContainerWd</name>
    <message>
        <source>Open a new tab</source>
        <translation>Abrir una pestaña nueva</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>All Sites</source>
        <translation>Todos los sitios</translation>
    </message>
</context>
<context>
    <name>TitleWd</name>
    <message>
        <source>Search or Paste URL</source>
        <translation>Buscar o pegar URL</translation>
    </message>
    <message>
        <source>Paste URL</source>
        <translation>Pegar URL</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>UcNormal</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>UnwrittenChangesBox</name>
    <message>
        <source>The disk is full, so changes could not be saved and are lost (%1 in all); free some room on the disk so that your changes are kept next time.</source>
        <translation>El disco está lleno, así que no se pudieron guardar cambios y se perderán (%1 en total); libera espacio en el disco para que tus cambios se conserven la próxima vez.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Ya tienes la versión más reciente %1</translation>
    </message>
</context>
<context>
    <name>Upgrade10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>A new version %1 is available. Would you like to update now?</source>
        <translation>Hay una nueva versión %1 disponible. ¿Quieres actualizar ahora?</translation>
    </message>
</context>
<context>
    <name>UpgradeChecking</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>UpgradeFailed10Dlg</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please try again, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Inténtalo de nuevo o descarga las actualizaciones manualmente desde nuestro sitio web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haz clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpgradeForce10Dlg</name>
    <message>
        <source>Upgrade Dialog</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;You are using an outdated version. Please update now to continue. It only takes a few moments.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Estás usando una versión obsoleta. Actualiza ahora para continuar. Solo tardará unos instantes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exit will close %1 and stop update. 
Are you sure you want to exit?</source>
        <translation>Al salir se cerrará %1 y se detendrá la actualización. 
¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
</context>
<context>
    <name>UpgradeLatestVersion</name>
    <message>
        <source>Update Completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You&apos;re on the latest version %1</source>
        <translation>Ya tienes la versión más reciente %1</translation>
    </message>
</context>
<context>
    <name>UpgradeProgress10Dlg</name>
    <message>
        <source>Downloading Updates</source>
        <translation>Descargando actualizaciones</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Available updates will be downloaded and installed automatically, or you can manually download updates from our website.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Las actualizaciones disponibles se descargarán e instalarán automáticamente; también puedes descargarlas manualmente desde nuestro sitio web.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Click here to download &gt;</source>
        <translation>Haz clic aquí para descargar &gt;</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run in Background</source>
        <translation>Ejecutar en segundo plano</translation>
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
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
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
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Error de análisis</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source> views</source>
        <translation> visualizaciones</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Change saved Folder</source>
        <translation>Cambiar carpeta</translation>
    </message>
</context>
<context>
    <name>checkupdatedlg</name>
    <message>
        <source>Checking for Updates ...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
</context>
<context>
    <name>closeTipDialog</name>
    <message>
        <source>You want to:</source>
        <translation>Quieres:</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>diskFullDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Insufficient disk space. Continuing may cause a crash or download failure. Do you want to change the download path?</source>
        <translation>Espacio en disco insuficiente. Continuar puede provocar un bloqueo o que fallen las descargas. ¿Quieres cambiar la ruta de descarga?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>downloadSettingFrame</name>
    <message>
        <source>One-Click Download</source>
        <translation>Descarga con un clic</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Some videos might not have the quality you choose. In this case, the videos will be downloaded in the closest quality to your set.</source>
        <translation>Es posible que algunos videos no tengan la calidad elegida. En ese caso, se descargarán en la calidad más cercana a la configurada.</translation>
    </message>
    <message>
        <source>Subtitles/Lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Choose a subtitle language to download (if available).</source>
        <translation>Elige un idioma de subtítulos para descargar (si está disponible).</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Choose an audio language to download (if available).</source>
        <translation>Elige un idioma de audio para descargar (si está disponible).</translation>
    </message>
    <message>
        <source>Max download tasks</source>
        <translation>Máx. de tareas de descarga</translation>
    </message>
    <message>
        <source>1 Task</source>
        <translation>1 tarea</translation>
    </message>
    <message>
        <source>2 Tasks</source>
        <translation>2 tareas</translation>
    </message>
    <message>
        <source>3 Tasks</source>
        <translation>3 tareas</translation>
    </message>
    <message>
        <source>4 Tasks</source>
        <translation>4 tareas</translation>
    </message>
    <message>
        <source>5 Tasks</source>
        <translation>5 tareas</translation>
    </message>
    <message>
        <source>6 Tasks</source>
        <translation>6 tareas</translation>
    </message>
    <message>
        <source>High intensity might increase overall download performance but it may also lead to temporary IP address ban by YouTube.</source>
        <translation>Una intensidad alta puede mejorar el rendimiento general de las descargas, pero también puede provocar un bloqueo temporal de la dirección IP por parte de YouTube.</translation>
    </message>
    <message>
        <source>For YouTube download: High intensity can improve speed but may lead to a temporary IP block.</source>
        <translation>Descargas de YouTube: una intensidad alta puede mejorar la velocidad, pero puede provocar un bloqueo temporal de la IP.</translation>
    </message>
    <message>
        <source>Skip duplicates in playlists and search results</source>
        <translation>Omitir duplicados en listas de reproducción y resultados de búsqueda</translation>
    </message>
    <message>
        <source>Skip downloaded files during bulk download</source>
        <translation>Omitir archivos ya descargados en la descarga por lotes</translation>
    </message>
    <message>
        <source>Resume interrupted downloads when the app starts</source>
        <translation>Reanudar las descargas interrumpidas al iniciar la aplicación</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Download Lyric</source>
        <translation>Descargar letra</translation>
    </message>
    <message>
        <source>Save lyrics as local files</source>
        <translation>Guardar las letras como archivos locales</translation>
    </message>
    <message>
        <source>Save Lyrics to ID3 Tags (USLT formats)</source>
        <translation>Guardar las letras en etiquetas ID3 (formato USLT)</translation>
    </message>
    <message>
        <source>Best Quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
</context>
<context>
    <name>filterWdClass</name>
    <message>
        <source>Features</source>
        <translation>Características</translation>
    </message>
    <message>
        <source>Upload Date</source>
        <translation>Fecha de subida</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>generalSettingFrame</name>
    <message>
        <source>Download Location</source>
        <translation>Ubicación de descarga</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Clear Cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Save disk space without deleting the downloaded files.</source>
        <translation>Libera espacio en disco sin eliminar los archivos descargados.</translation>
    </message>
    <message>
        <source>Program runs on startup</source>
        <translation>Ejecutar el programa al iniciar el sistema</translation>
    </message>
    <message>
        <source>Hide adult websites within the program</source>
        <translation>Ocultar sitios web para adultos en el programa</translation>
    </message>
    <message>
        <source>94.00 MB of cache, clear now&gt;</source>
        <translation>94.00 MB de caché, borrar ahora&gt;</translation>
    </message>
    <message>
        <source>of cache</source>
        <translation>de caché</translation>
    </message>
    <message>
        <source>clear now&gt;</source>
        <translation>borrar ahora&gt;</translation>
    </message>
    <message>
        <source>Select Save Location</source>
        <translation>Seleccionar ubicación</translation>
    </message>
    <message>
        <source>Files can&apos;t be saved in this folder. Please choose another one.</source>
        <translation>No se pueden guardar archivos en esta carpeta. Elige otra.</translation>
    </message>
    <message>
        <source>New downloads go here; older files are not moved.</source>
        <translation>Las descargas nuevas se guardan aquí; los archivos anteriores no se mueven.</translation>
    </message>
    <message>
        <source>Couldn&apos;t stop the program from running on startup.</source>
        <translation>No se pudo desactivar el inicio del programa con el sistema.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the program run on startup.</source>
        <translation>No se pudo activar el inicio del programa con el sistema.</translation>
    </message>
    <message>
        <source>Clear the browser&apos;s cached files and cookies? Sites you signed in to within the program will ask you to sign in again.</source>
        <translation>¿Borrar los archivos en caché y las cookies del navegador? Los sitios en los que iniciaste sesión dentro del programa te pedirán que vuelvas a iniciar sesión.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 MB of cache cleaned.</source>
        <translation>Se borraron %1 MB de caché.</translation>
    </message>
    <message>
        <source>clearing...</source>
        <translation>limpiando...</translation>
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
        <translation>Al cerrar el panel</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Show notification when download is finished</source>
        <translation>Mostrar una notificación al terminar una descarga</translation>
    </message>
    <message>
        <source>Minimize to system tray when application is closed</source>
        <translation>Minimizar a la bandeja del sistema al cerrar la aplicación</translation>
    </message>
    <message>
        <source>Display all adult content</source>
        <translation>Mostrar todo el contenido para adultos</translation>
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
        <translation>Estamos reparando las descargas de YouTube</translation>
    </message>
    <message>
        <source>We are working on it.</source>
        <translation>Estamos trabajando en ello.</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Please describe your problem and attach the screenshot, so we can help you solve the problem.</source>
        <translation>Describe tu problema y adjunta una captura de pantalla para que podamos ayudarte a resolverlo.</translation>
    </message>
</context>
<context>
    <name>searchItemDetailInfo</name>
    <message>
        <source>subtitles/lyrics</source>
        <translation>Subtítulos/Letras</translation>
    </message>
    <message>
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Parsing failed</source>
        <translation>Error de análisis</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Please log in to your YouTube account and try again.</source>
        <translation>Inicia sesión en tu cuenta de YouTube e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Cambiar </translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>settingFrame</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificaciones</translation>
    </message>
</context>
</TS>
