// The screenplay's writing surface: a paper page bound to the script's shared document, with the
// block tools around it. The room is opened by the page and handed in as a doc source.
import type { Editor } from "@tiptap/core";
import type { Node as PMNode } from "@tiptap/pm/model";
import { TextSelection } from "@tiptap/pm/state";
import { forwardRef, useEffect, useImperativeHandle, useRef, useState, type ReactNode } from "react";

import { useOnlineStatus } from "@/lib/offline/connectivity";
import { fdxToScreenplay } from "../model/fdxReader";
import { fountainToScreenplay } from "../model/fountainReader";
import type { SceneNumberChange } from "../model/renumber";
import { applySceneNumbers } from "./applySceneNumbers";
import type { ScreenplayDocument } from "../model/screenplayDocument";
import type { TitlePage } from "../model/titlePage";
import { CommentMarkers } from "./comments/CommentMarkers";
import { EditorBanner } from "./EditorBanner";
import { glideIntoView, type GlideAlign } from "./glideIntoView";
import { retypeSelection } from "./keys/retype";
import { PageBreakController } from "./pageLayout/PageBreakController";
import { loadScreenplayFonts } from "./pageLayout/screenplayFonts";
import { roomPeers, type RoomPeers } from "./roomPeers";
import type { EditorUser, FlushResult, ScriptDocSource } from "./scriptDocSource";
import { BlockActionsMenu } from "./tools/BlockActionsMenu";
import { ElementPicker } from "./tools/ElementPicker";
import { FormatBubble } from "./tools/FormatBubble";
import { ScriptLibraryPrompt } from "./tools/ScriptLibraryPrompt";
import { OPEN_CONTEXT_MENU_EVENT, OPEN_ELEMENT_PICKER_EVENT, type ContextMenuRequest, type PickerRequest } from "./tools/editorEvents";
import { blockOfElementIndex } from "./tools/topLevelBlocks";
import { useScreenplayEditor } from "./useScreenplayEditor";
import { useScriptSeeding } from "./useScriptSeeding";
import { useWheelZoom } from "./zoom/useWheelZoom";
import "../layout/screenplayPage.css";
import "./screenplayEditor.css";

export const LOADING_TEXT = "Loading script…";
export const LOAD_ERROR_PREFIX = "Could not load collaborative script: ";
export const LOAD_ERROR_ADVICE =
  "Refresh the page or check your connection. If the problem continues, the script_yjs_states migration may not be applied yet.";

export interface ScreenplayEditorProps {
  scriptId: string;
  projectId: string | null;
  canEdit: boolean;
  /** The script's room as its opener sees it. */
  source: ScriptDocSource;
  user: EditorUser | null;
  initialRawContent?: string | null;
  pageSize?: "letter" | "a4";
  zoom?: number;
  onZoomChange?: (zoom: number) => void;
  onChange?: (document: ScreenplayDocument) => void;
  onAddComment?: (blockIndex: number, text?: string) => void;
  commentsByIndex?: ReadonlyMap<number, number>;
  headerSlot?: ReactNode;
  onScroll?: (offset: number) => void;
  showSceneNumbers?: boolean;
  showPageBreaks?: boolean;
  includeContd?: boolean;
  includeContinuedScenes?: boolean;
  onPageCountChange?: (pages: number) => void;
  titlePageData?: TitlePage | null;
  onCreateShot?: (text: string, blockIndex: number) => void;
  scriptLocked?: boolean;
  isReadonly?: boolean;
  onOpenScriptLibrary?: () => void;
  onContentReadyChange?: (ready: boolean) => void;
}

export interface ScreenplayEditorHandle {
  importFountain(text: string): void;
  importFdx(xml: string): void;
  isContentReady(): boolean;
  getRoomPeers(): RoomPeers;
  getDocJSON(): ScreenplayDocument;
  flush(): Promise<FlushResult>;
  insertTextAtCursor(text: string): void;
  /** Scrolls the element into the middle of the view, or to its top with "start". */
  scrollToElementIndex(index: number, align?: GlideAlign): void;
  /** Sets scene headings' numbers (by top-level block index) in one step of the document. */
  setSceneNumbers(changes: readonly SceneNumberChange[]): void;
}

function scrollToElement(editor: Editor, index: number, scroller: HTMLElement | null, align: GlideAlign): void {
  const found = blockOfElementIndex(editor.state.doc, index);
  if (!found) return;
  const element = editor.view.nodeDOM(found.pos);
  if (element instanceof HTMLElement) glideIntoView(element, scroller, align);
  const selection = TextSelection.near(editor.state.doc.resolve(found.pos + 1));
  editor.view.dispatch(editor.state.tr.setSelection(selection));
  editor.view.focus();
}

function replaceDocument(editor: Editor | null, document: ScreenplayDocument): void {
  editor?.commands.setContent(document);
}

// Runs after every keystroke, so it stops at the first text that is not blank instead of joining
// the whole script's text.
function hasText(node: PMNode): boolean {
  if (node.isText) return (node.text ?? "").trim() !== "";
  for (let i = 0; i < node.childCount; i += 1) if (hasText(node.child(i))) return true;
  return false;
}

export const ScreenplayEditor = forwardRef<ScreenplayEditorHandle, ScreenplayEditorProps>(function ScreenplayEditor(props, ref) {
  const { scriptId, canEdit, source, user, pageSize = "letter", zoom = 1, onZoomChange, onChange, headerSlot, onScroll } = props;
  const { showSceneNumbers = true, onAddComment, onCreateShot, scriptLocked = false, isReadonly = false } = props;
  const { onOpenScriptLibrary, onContentReadyChange, commentsByIndex, onPageCountChange } = props;
  const { showPageBreaks = true, includeContd = true, includeContinuedScenes = false, initialRawContent } = props;
  const readOnly = isReadonly || !canEdit;
  const editable = !readOnly && !scriptLocked;
  const online = useOnlineStatus();
  const { editor, mountRef } = useScreenplayEditor({
    scriptId,
    doc: source.doc,
    awareness: source.awareness,
    user,
    editable,
    autofocus: editable,
    onChange,
  });
  const [page, setPage] = useState<HTMLDivElement | null>(null);
  const [scroller, setScroller] = useState<HTMLDivElement | null>(null);
  const [picker, setPicker] = useState<PickerRequest | null>(null);
  const [menu, setMenu] = useState<ContextMenuRequest | null>(null);
  const [empty, setEmpty] = useState(true);
  const contentReady = source.contentReady;
  const writer = readOnly ? undefined : source.writer;
  useWheelZoom(scroller, page, zoom, onZoomChange);
  useScriptSeeding({ editor, doc: source.doc, contentReady, storedText: initialRawContent, writer, readOnly });

  useEffect(() => writer?.setLocked(scriptLocked), [writer, scriptLocked]);

  useEffect(() => loadScreenplayFonts(document.fonts), []);

  useEffect(() => onContentReadyChange?.(contentReady), [contentReady, onContentReadyChange]);

  useEffect(() => {
    if (!editor) return;
    const track = () => setEmpty(!hasText(editor.state.doc));
    track();
    editor.on("update", track);
    return () => void editor.off("update", track);
  }, [editor]);

  useEffect(() => {
    if (!page) return;
    const openPicker = (event: Event) => {
      if (editable) setPicker((event as CustomEvent<PickerRequest>).detail);
    };
    const openMenu = (event: Event) => {
      if (editable) setMenu((event as CustomEvent<ContextMenuRequest>).detail);
    };
    page.addEventListener(OPEN_ELEMENT_PICKER_EVENT, openPicker);
    page.addEventListener(OPEN_CONTEXT_MENU_EVENT, openMenu);
    return () => {
      page.removeEventListener(OPEN_ELEMENT_PICKER_EVENT, openPicker);
      page.removeEventListener(OPEN_CONTEXT_MENU_EVENT, openMenu);
    };
  }, [page, editable]);

  // The handle stays the same object for one editor; it reads the latest source when called.
  const latest = useRef({ source, user, contentReady, writer, scroller });
  latest.current = { source, user, contentReady, writer, scroller };
  useImperativeHandle(
    ref,
    () => ({
      importFountain: (text) => replaceDocument(editor, fountainToScreenplay(text)),
      importFdx: (xml) => replaceDocument(editor, fdxToScreenplay(xml)),
      isContentReady: () => latest.current.contentReady,
      getRoomPeers: () => roomPeers(latest.current.source.awareness, latest.current.user?.id ?? null),
      getDocJSON: () => (editor ? (editor.getJSON() as ScreenplayDocument) : { type: "doc", content: [] }),
      flush: async () => {
        const { writer: current } = latest.current;
        return current ? current.flush() : { ok: false, reason: "no-writer" };
      },
      insertTextAtCursor: (text) => {
        if (editor) editor.view.dispatch(editor.state.tr.insertText(text).scrollIntoView());
      },
      scrollToElementIndex: (index, align = "center") => {
        if (editor) scrollToElement(editor, index, latest.current.scroller, align);
      },
      setSceneNumbers: (changes) => {
        if (editor) applySceneNumbers(editor, changes);
      },
    }),
    [editor],
  );

  if (!source.doc) {
    if (source.persistenceError && !readOnly && online) {
      return (
        <div role="alert" className="p-6 text-sm text-destructive">
          <p>{`${LOAD_ERROR_PREFIX}${source.persistenceError}`}</p>
          <p>{LOAD_ERROR_ADVICE}</p>
        </div>
      );
    }
    return (
      <div role="status" className="flex items-center justify-center gap-2 p-6 text-sm text-muted-foreground">
        <span className="size-4 animate-spin rounded-full border-2 border-current border-t-transparent" aria-hidden="true" />
        {LOADING_TEXT}
      </div>
    );
  }

  const pickType = (type: string) => {
    setPicker(null);
    if (!editor || scriptLocked) return;
    if (type === "dualDialogue") editor.commands.toggleDualDialogue();
    else {
      const tr = retypeSelection(editor.state, type);
      if (tr) editor.view.dispatch(tr);
    }
    editor.view.focus();
  };

  return (
    <div className="flex h-full flex-col">
      <EditorBanner status={source.status} online={online} readOnly={readOnly} />
      {headerSlot}
      <div ref={setScroller} className="min-h-0 flex-1 overflow-auto" onScroll={(event) => onScroll?.(event.currentTarget.scrollTop)}>
        <div
          ref={setPage}
          className="screenplay-editor relative"
          data-page-size={pageSize}
          data-scene-numbers={showSceneNumbers ? "on" : "off"}
          data-locked={scriptLocked ? "true" : undefined}
          style={{ ["--script-zoom" as string]: zoom }}
        >
          <div ref={mountRef} />
          {editor && page && commentsByIndex && commentsByIndex.size > 0 ? (
            <CommentMarkers
              page={page}
              blocksRoot={editor.view.dom}
              zoom={zoom}
              commentsByIndex={commentsByIndex}
              onOpen={onAddComment ? (index) => onAddComment(index) : undefined}
            />
          ) : null}
          {editor && page && onOpenScriptLibrary && contentReady && empty && editable ? (
            <ScriptLibraryPrompt editor={editor} page={page} onOpen={onOpenScriptLibrary} />
          ) : null}
        </div>
      </div>
      {editor && page && showPageBreaks ? (
        <PageBreakController
          editorElement={page}
          pageSize={pageSize}
          zoom={zoom}
          editor={editor}
          includeContd={includeContd}
          includeContinuedScenes={includeContinuedScenes}
          onPageCountChange={onPageCountChange}
        />
      ) : null}
      {editor ? (
        <FormatBubble
          editor={editor}
          hideMarks={!editable}
          onAddComment={onAddComment ? (text, index) => onAddComment(index, text) : undefined}
          onCreateShot={onCreateShot}
        />
      ) : null}
      {editor && picker && editable ? <ElementPicker position={picker} onSelect={pickType} onClose={() => setPicker(null)} /> : null}
      {editor && menu && editable ? (
        <BlockActionsMenu
          editor={editor}
          data={menu}
          onClose={() => setMenu(null)}
          onOpenElementPicker={setPicker}
          onAddComment={onAddComment ? (index) => onAddComment(index) : undefined}
        />
      ) : null}
    </div>
  );
});
