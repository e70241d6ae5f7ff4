; The Windows installer: a per-user installation, no administrator rights, into
; %LOCALAPPDATA%\Programs\Tervalo (or the folder of the installation it upgrades), with a
; Start-menu shortcut and an uninstaller registered under HKEY_CURRENT_USER. "/S" installs and
; uninstalls silently.
; Built by scripts/build-windows.sh:
;   makensis -DVERSION=1.1.3 -DFILE_VERSION=1.1.3.0 -DFILES=FOLDER -DICON=FILE -DOUTPUT=FILE
; FOLDER holds tervalo.exe, README.md, LICENSE, QT-NOTICE.txt and QT-LICENSE-LGPL-3.txt.
;
; The program keeps its list (Tervalo.DAT) and its settings (Tervalo.INI) beside itself in such
; a folder, which belongs to the user. Installing over an older version replaces the program's
; files only, and uninstalling removes them, the shortcut, the uninstaller's key and the log-on
; Run value, never the list or the settings.

Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Tervalo"
; The program gives itself the same AppUserModelID: Windows attributes its notifications to the
; shortcut that carries it.
!define APP_ID "org.example.tervalo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTPUT}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

UninstallText "This removes ${PRODUCT} from $INSTDIR, its Start-menu shortcut and its start \
at log-on. Your reminders (Tervalo.DAT) and settings (Tervalo.INI) are kept, beside the \
program or in %APPDATA%\${PRODUCT}: delete them yourself if you no longer want them."

!include "LogicLib.nsh"

; Gives the shortcut the AppUserModelID, through the shell link's property store (the
; System.AppUserModel.ID key).
!define CLSID_ShellLink "{00021401-0000-0000-C000-000000000046}"
!define IID_IShellLinkW "{000214F9-0000-0000-C000-000000000046}"
!define IID_IPersistFile "{0000010B-0000-0000-C000-000000000046}"
!define IID_IPropertyStore "{886D8EEB-8CF2-4446-8D02-CDBA1DBDCF99}"
!define PKEY_AppUserModel_ID_FMTID "{9F4C2855-9F79-4B39-A8D0-E1D42DE1D5F3}"
!define PKEY_AppUserModel_ID_PID 5
!define VT_LPWSTR 31
!define STGM_READWRITE 2

Function SetShortcutAppId
    Exch $0 ; the shortcut
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    Push $6
    Push $7
    System::Call "ole32::CoCreateInstance(g '${CLSID_ShellLink}', p 0, i 1, \
        g '${IID_IShellLinkW}', *p .r1) i .r7"
    ${If} $7 = 0
        System::Call "$1->0(g '${IID_IPersistFile}', *p .r2) i .r7"
        ${If} $7 = 0
            System::Call "$2->5(w r0, i ${STGM_READWRITE}) i .r7" ; Load
            ${If} $7 = 0
                System::Call "$1->0(g '${IID_IPropertyStore}', *p .r3) i .r7"
                ${If} $7 = 0
                    System::Call "*(g '${PKEY_AppUserModel_ID_FMTID}', \
                        i ${PKEY_AppUserModel_ID_PID}) p .r4"
                    System::Call "*(&w128 '${APP_ID}') p .r6"
                    System::Call "*(&i2 ${VT_LPWSTR}, &i2 0, &i2 0, &i2 0, p r6, p 0) p .r5"
                    System::Call "$3->6(p r4, p r5) i .r7" ; SetValue
                    ${If} $7 = 0
                        System::Call "$3->7() i .r7" ; Commit
                    ${EndIf}
                    ${If} $7 = 0
                        System::Call "$2->6(p 0, i 1) i .r7" ; Save
                    ${EndIf}
                    System::Free $5
                    System::Free $6
                    System::Free $4
                    System::Call "$3->2()" ; Release
                ${EndIf}
            ${EndIf}
            System::Call "$2->2()"
        ${EndIf}
        System::Call "$1->2()"
    ${EndIf}
    ${If} $7 <> 0
        DetailPrint "The shortcut keeps no AppUserModelID (error $7)."
    ${EndIf}
    Pop $7
    Pop $6
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

Section "Tervalo"
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    ; An upgrade replaces these and nothing else: the list and the settings beside them stay.
    File "${FILES}\tervalo.exe"
    File "${FILES}\README.md"
    File "${FILES}\LICENSE"
    File "${FILES}\QT-NOTICE.txt"
    File "${FILES}\QT-LICENSE-LGPL-3.txt"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\tervalo.exe" "" "$INSTDIR\tervalo.exe" 0 \
        SW_SHOWNORMAL "" "Reminds you of birthdays, anniversaries and other yearly dates"
    Push "${SHORTCUT}"
    Call SetShortcutAppId

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tervalo.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tervalo maintainers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://tervalo.example.org"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$INSTDIR\tervalo.exe"
    Delete "$INSTDIR\README.md"
    Delete "$INSTDIR\LICENSE"
    Delete "$INSTDIR\QT-NOTICE.txt"
    Delete "$INSTDIR\QT-LICENSE-LGPL-3.txt"
    Delete "$INSTDIR\uninstall.exe"
    Delete "${SHORTCUT}"
    DeleteRegValue HKCU "${RUN_KEY}" "${PRODUCT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; Removed only when empty: a folder that holds the list stays with it.
    RMDir "$INSTDIR"
    ${If} ${FileExists} "$INSTDIR\Tervalo.DAT"
        DetailPrint "Your reminders stay in $INSTDIR\Tervalo.DAT."
    ${EndIf}
SectionEnd
