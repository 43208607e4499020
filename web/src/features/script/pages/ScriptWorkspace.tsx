// The page on which a screenplay is written: the editor framed by the top bar's controls, the
// contents and inspector drawers, the find bar, the status bar, the title page and the drop zone,
// with the page-level commands (lock, renumber, import, the script library). It serves a project's
// screenplay and script documents alike.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";

import { usePageDrawers } from "@/components/frame/PageDrawers";
import { useShotlistToolbarConfig } from "@/components/frame/ShotlistToolbarConfig";
import { FilePicker, type FilePickerHandle } from "@/components/primitives/FilePicker";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useCanEditProject, useIsWorkspaceMember } from "@/features/collaborators/data/editRights";
import { identityColor, userDisplayName } from "@/features/collaboration/model/userIdentity";
import { ScriptSceneNavigator } from "../components/ScriptSceneNavigator";
import { ScriptVersionsPanel } from "../collab/ScriptVersionsPanel";
import { useScriptDocSource } from "../collab/useScriptDocSource";
import { useScriptComments } from "../context/data/useScriptComments";
import { useCommentMarkerCounts } from "../context/data/useCommentMarkerCounts";
import { useActiveShotlistVersionId } from "../data/useActiveShotlistVersion";
import { useAllScriptLinks } from "../data/useAllScriptLinks";
import { useScriptTitlePage } from "../data/useScriptTitlePage";
import { readScriptViewState, useScriptSettings, writeScriptViewState } from "../data/useScriptDisplaySettings";
import { ScreenplayEditor, type ScreenplayEditorHandle } from "../editor/ScreenplayEditor";
import { runScriptExport } from "../export/runScriptExport";
import { ScriptExportDialog } from "../export/ScriptExportDialog";
import { topLevelTexts } from "../model/elementIndex";
import { fountainToScreenplay } from "../model/fountainReader";
import { documentElements } from "../model/scriptElements";
import { countWords, documentPageText, shownPageCount } from "../model/pageCount";
import { scriptScopeKey } from "../model/scriptSettings";
import { SCRIPT_FILE_ACCEPT } from "../model/scriptFiles";
import type { ScreenplayDocument } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { DisplayOptions } from "../workspace/DisplayOptions";
import { NavigationPanel } from "../workspace/NavigationPanel";
import { PhoneHeader, PhoneSheet } from "../workspace/PhoneHeader";
import { phoneMenuActions } from "../workspace/phoneMenu";
import { ScriptLibraryDrawer } from "../workspace/ScriptLibraryDrawer";
import { ScriptPageColumn } from "../workspace/ScriptPageColumn";
import type { SaveState } from "../workspace/StatusBar";
import { TitlePagePanel } from "../workspace/TitlePagePanel";
import { useScriptBarControls } from "../workspace/useScriptBarControls";
import { CreateShotFromScriptDialog } from "../shots/CreateShotFromScriptDialog";
import { useScriptCharacterSync } from "../shots/data/useScriptCharacterSync";
import { useScriptLinkCleanup } from "../shots/data/useScriptLinkCleanup";
import { selectionAnchor, type SelectionAnchor } from "../shots/model/speaker";
import { useScriptDropZone } from "../workspace/useScriptDropZone";
import { useScriptLibraryActions } from "../workspace/useScriptLibraryActions";
import { useScriptPageKeys } from "../workspace/useScriptPageKeys";
import { useScriptTopBarActions } from "../workspace/useScriptTopBarActions";
import { useScriptCommands } from "../workspace/useScriptCommands";
import { useScriptInspector } from "../workspace/useScriptInspector";
import { useScriptLoading } from "../workspace/useScriptLoading";

export interface ScriptWorkspaceProps {
  /** Empty for a workspace-level script document. */
  projectId: string;
  scriptId?: string | null;
  workspaceId?: string | null;
  documentId?: string | null;
}

function useEditRights(projectId: string, workspaceId: string | null): boolean {
  const projectEdit = useCanEditProject(projectId || undefined);
  const workspaceEdit = useIsWorkspaceMember(workspaceId);
  return projectId ? projectEdit : workspaceEdit;
}

export function ScriptWorkspace({ projectId, scriptId: givenScriptId = null, workspaceId = null }: ScriptWorkspaceProps) {
  const projectMode = projectId !== "";
  const ownScript = projectMode && !givenScriptId;
  const canEdit = useEditRights(projectId, workspaceId);
  const phone = useIsMobile();
  const { user } = useAuth();
  const editorRef = useRef<ScreenplayEditorHandle>(null);
  const scope = scriptScopeKey(projectId, givenScriptId);
  const { settings, updateSettings } = useScriptSettings(scope);
  const toolbar = useShotlistToolbarConfig().config;
  const drawers = usePageDrawers();
  const [initialView] = useState(() => readScriptViewState(scope, phone));

  const { data, scriptId, locked, pageText, setPageText, loaded } = useScriptLoading({ projectId, givenScriptId, canEdit });

  // What the editor last reported: the counts and the comment quotes read it.
  const [document, setDocument] = useState<ScreenplayDocument | null>(null);
  const [enginePages, setEnginePages] = useState<number | null>(null);
  const onEditorChange = useCallback(
    (next: ScreenplayDocument) => {
      setDocument(next);
      setPageText(documentPageText(next));
    },
    [setPageText],
  );
  const blockTexts = useMemo(() => (document ? topLevelTexts(document) : []), [document]);
  // The contents and the find bar count the elements of the editor's document once it has
  // reported one, and of the stored text read the same way before.
  const screenplay = useMemo(() => document ?? fountainToScreenplay(pageText), [document, pageText]);
  const elements = useMemo(() => documentElements(screenplay), [screenplay]);
  // The comments are read here, not only by the inspector, so the markers show while it is closed.
  useScriptComments(scriptId);
  const commentsByIndex = useCommentMarkerCounts(scriptId, document);
  // The cast follows the cues the editors write; links past the script's end go, but only those
  // of the project's own script, once the editor has reported it.
  const castEditor = projectMode && canEdit;
  useScriptCharacterSync(projectMode ? projectId : null, castEditor ? pageText : "", castEditor ? document : null);
  const links = useAllScriptLinks(projectMode ? projectId : null).data;
  useScriptLinkCleanup({
    projectId: projectMode ? projectId : null,
    links,
    canEdit,
    isCanonicalScript: ownScript,
    reportedDocument: document,
  });
  const [shotFrom, setShotFrom] = useState<(SelectionAnchor & { text: string }) | null>(null);
  const shotlistVersionId = useActiveShotlistVersionId(projectMode ? projectId : null, shotFrom !== null);
  const createShot = useCallback((text: string, blockIndex: number) => {
    const handle = editorRef.current;
    if (handle) setShotFrom({ text, ...selectionAnchor(handle.getDocJSON(), blockIndex) });
  }, []);
  const words = countWords(pageText);
  const pages = shownPageCount({ paginating: settings.pageBreaks, enginePages, document, words });

  const leftOpen = phone ? false : drawers.leftOpen;
  const rightOpen = phone ? false : drawers.rightOpen;
  useEffect(() => {
    if (!phone && drawers.drawers.left) writeScriptViewState(scope, { leftOpen: drawers.leftOpen, rightOpen: drawers.rightOpen });
  }, [phone, scope, drawers.drawers.left, drawers.leftOpen, drawers.rightOpen]);
  useTourValidationBridge("scriptRightDrawerOpened", rightOpen);

  const [findOpen, setFindOpen] = useState(false);
  const [titleOpen, setTitleOpen] = useState(false);
  const [libraryOpen, setLibraryOpen] = useState(false);
  const [scrollOffset, setScrollOffset] = useState(0);
  const [sheet, setSheet] = useState<"contents" | "panels" | null>(null);
  const [exportOpen, setExportOpen] = useState(false);
  const { titlePageData, setTitlePage } = useScriptTitlePage(projectMode ? projectId : null);
  const brand = useProjectBrand(projectMode ? projectId : null).data;
  useScriptTopBarActions({ editor: editorRef, scriptId, projectId: projectMode ? projectId : null, canEdit, titlePage: titlePageData });
  // A file's title page carries no image: the current one stays.
  const titleImage = titlePageData.image;
  const importTitlePage = useCallback((page: TitlePage) => setTitlePage({ ...page, image: titleImage }), [setTitlePage, titleImage]);

  const { toggleScriptLock } = data;
  const toggleLock = useCallback(() => toggleScriptLock(!locked), [toggleScriptLock, locked]);
  const jumpTo = useCallback((index: number) => {
    editorRef.current?.scrollToElementIndex(index);
    setSheet(null);
  }, []);
  const jumpToScene = useCallback((index: number) => {
    editorRef.current?.scrollToElementIndex(index, "start");
    setSheet(null);
  }, []);

  const { renumber, importFile } = useScriptCommands({
    editor: editorRef,
    locked,
    scriptId,
    previousText: pageText || data.script?.raw_content,
    setPageText,
    setTitlePage: importTitlePage,
  });
  const drop = useScriptDropZone(!phone && canEdit, importFile);
  const filePicker = useRef<FilePickerHandle>(null);

  const library = useScriptLibraryActions({ editor: editorRef, scriptId, projectId, workspaceId, onTextReplaced: setPageText });
  const libraryOffered = canEdit && !locked;
  const openLibrary = useCallback(() => setLibraryOpen(true), []);

  const keys = {
    onFind: phone ? undefined : () => setFindOpen(true),
    onToggleLeft: drawers.toggleLeft,
    onToggleRight: drawers.toggleRight,
  };
  useScriptPageKeys(!phone, keys);

  const restoreText = useCallback(
    (text: string) => {
      editorRef.current?.importFountain(text);
      setPageText(text);
    },
    [setPageText],
  );
  const { inspector, startComment } = useScriptInspector({
    editor: editorRef,
    scriptId,
    projectId: projectMode ? projectId : null,
    canEdit,
    phone,
    blockTexts,
    jumpTo,
    openPanel: () => (phone ? setSheet("panels") : drawers.setRightOpen(true)),
  });
  const navigation = useMemo(
    () => (
      <NavigationPanel
        contents={<ScriptSceneNavigator screenplay={screenplay} onJumpToLine={jumpToScene} />}
        drafts={
          <ScriptVersionsPanel
            scriptId={scriptId}
            scriptTitle={data.script?.title ?? null}
            lastSaved={data.script?.updated_at ?? null}
            scriptText={pageText}
            canEdit={canEdit}
            locked={locked}
            onFlushEditor={() => editorRef.current?.flush()}
            onRestoreSnapshot={canEdit ? restoreText : undefined}
          />
        }
      />
    ),
    [screenplay, pageText, jumpToScene, scriptId, data.script?.title, data.script?.updated_at, canEdit, locked, restoreText],
  );
  // The bar's controls are set in an effect over these elements and handlers: each must keep its
  // identity between renders, or setting the bar would render this page again without end.
  const { toggleLeft, toggleRight } = drawers;
  const display = useMemo(
    () => (
      <DisplayOptions
        settings={settings}
        onChange={updateSettings}
        leftOpen={leftOpen}
        rightOpen={rightOpen}
        onToggleLeft={toggleLeft}
        onToggleRight={toggleRight}
        onRenumber={canEdit ? renumber : undefined}
        onOpenLibrary={libraryOffered ? openLibrary : undefined}
      />
    ),
    [settings, updateSettings, leftOpen, rightOpen, toggleLeft, toggleRight, canEdit, renumber, libraryOffered, openLibrary],
  );
  useScriptBarControls({
    enabled: !phone,
    display,
    canEdit,
    locked,
    onToggleLock: toggleLock,
    leftOpen,
    rightOpen,
    onToggleLeft: toggleLeft,
    onToggleRight: toggleRight,
    initialOpen: { left: initialView.leftOpen, right: initialView.rightOpen },
    navigation,
    inspector,
  });

  const save: SaveState = data.saveError
    ? { kind: "error", message: data.saveErrorMessage ?? null }
    : data.isSaving
      ? { kind: "saving" }
      : data.lastSavedAt
        ? { kind: "saved" }
        : { kind: "idle" };
  const source = useScriptDocSource(scriptId, { readOnly: !canEdit });
  const editorUser = user ? { id: user.id, name: userDisplayName(user), color: identityColor(user.id) } : null;
  const zoom = phone ? 1 : settings.zoom;

  const editor = scriptId ? (
    <ScreenplayEditor
      ref={editorRef}
      scriptId={scriptId}
      projectId={projectMode ? projectId : null}
      canEdit={canEdit}
      source={source}
      user={editorUser}
      initialRawContent={data.script?.raw_content ?? null}
      pageSize={settings.pageSize}
      zoom={zoom}
      onZoomChange={phone ? undefined : (next) => updateSettings({ zoom: next })}
      onChange={onEditorChange}
      onAddComment={startComment}
      onCreateShot={projectMode ? createShot : undefined}
      commentsByIndex={commentsByIndex}
      onScroll={setScrollOffset}
      showSceneNumbers={settings.sceneNumbers}
      showPageBreaks={settings.pageBreaks}
      includeContd={settings.includeContd}
      includeContinuedScenes={settings.includeContinuedScenes}
      onPageCountChange={setEnginePages}
      titlePageData={titlePageData}
      scriptLocked={locked}
      onOpenScriptLibrary={libraryOffered ? openLibrary : undefined}
      headerSlot={
        !phone && projectMode ? (
          <TitlePagePanel
            open={titleOpen}
            onToggle={() => setTitleOpen((open) => !open)}
            scrollOffset={scrollOffset}
            titlePage={titlePageData}
            readOnly={locked || !canEdit}
            onChange={setTitlePage}
          />
        ) : null
      }
    />
  ) : null;

  const header = phone ? (
    <PhoneHeader
      showContentsToggle={toolbar.leftButtons.leftDrawer !== false}
      showPanelsToggle={toolbar.rightButtons.rightDrawer !== false}
      onContents={() => setSheet("contents")}
      onPanels={() => setSheet("panels")}
      actions={phoneMenuActions({
        canEdit,
        locked,
        rawMode: initialView.rawMode,
        onToggleLock: toggleLock,
        onToggleRaw: () => writeScriptViewState(scope, { rawMode: !readScriptViewState(scope, phone).rawMode }),
        onSearch: () => setFindOpen(true),
        onExport: () => setExportOpen(true),
        onImport: () => filePicker.current?.open(),
        onLibrary: openLibrary,
      })}
    />
  ) : null;

  return (
    <>
      <ScriptPageColumn
        scriptId={scriptId}
        header={header}
        findOpen={findOpen}
        elements={elements}
        onFindJump={jumpTo}
        onFindClose={() => setFindOpen(false)}
        locked={locked}
        loading={!loaded && !pageText}
        editor={editor}
        status={{ save, words: settings.wordCount ? words : null, pages }}
        dropActive={drop.active}
        dropHandlers={drop.handlers}
      />
      <FilePicker ref={filePicker} accept={SCRIPT_FILE_ACCEPT} onPick={([file]) => importFile(file)} />
      {phone ? (
        <>
          <PhoneSheet open={sheet === "contents"} onOpenChange={(open) => setSheet(open ? "contents" : null)} title="Contents">
            {navigation}
          </PhoneSheet>
          <PhoneSheet open={sheet === "panels"} onOpenChange={(open) => setSheet(open ? "panels" : null)} title="Panels">
            {inspector}
          </PhoneSheet>
        </>
      ) : null}
      {phone ? (
        <ScriptExportDialog
          open={exportOpen}
          onOpenChange={setExportOpen}
          scriptText={pageText}
          onExport={(choices) =>
            void runScriptExport(choices, {
              pageText,
              document,
              titlePage: titlePageData,
              brand,
              projectId: projectMode ? projectId : null,
              pageSize: settings.pageSize,
              selectionText: () => window.getSelection()?.toString() ?? "",
            })
          }
        />
      ) : null}
      {projectMode && shotFrom ? (
        <CreateShotFromScriptDialog
          open
          onOpenChange={(open) => (open ? undefined : setShotFrom(null))}
          projectId={projectId}
          versionId={shotlistVersionId}
          selectedText={shotFrom.text}
          elementIndex={shotFrom.elementIndex}
          detectedCharacter={shotFrom.detectedCharacter}
        />
      ) : null}
      {libraryOffered ? (
        <ScriptLibraryDrawer
          open={libraryOpen}
          onOpenChange={setLibraryOpen}
          currentScriptId={scriptId}
          canEdit={canEdit}
          currentHasContent={loaded ? pageText.trim() !== "" : null}
          onBringIn={library.bringIn}
          onCopy={library.copy}
        />
      ) : null}
    </>
  );
}
