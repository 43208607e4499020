// The editing surface of one open rich document: the block editor bound to the room's CRDT
// fragment with the collaborators' cursors, the document's own blocks, toolbar and slash menu,
// and everything that runs beside it (seeding, snapshots, formulas, exports, pasted tables).
import "@blocknote/core/fonts/inter.css";
import "@blocknote/mantine/style.css";
import "katex/dist/katex.min.css";
import "./documentEditor.css";

import { BlockNoteView } from "@blocknote/mantine";
import { SideMenuController, SuggestionMenuController, useCreateBlockNote } from "@blocknote/react";
import { useCallback, useEffect, useImperativeHandle, useMemo, useRef, type KeyboardEvent, type ReactNode, type Ref } from "react";
import { toast } from "sonner";
import type { Awareness } from "y-protocols/awareness";
import type * as Y from "yjs";

import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { uploadRichDocumentAsset } from "@/lib/storage/documentFiles";
import { uploadGuestDocumentAsset } from "@/lib/storage/guestDocumentAssets";
import { ASSETS_BUCKET } from "@/lib/storage/limits";
import { getSignedStorageUrl } from "@/lib/storage/signedUrlCache";
import { exportDocumentDocx } from "../data/exportDocx";
import { exportDocumentHtml } from "../data/exportPdf";
import { UNTITLED_DOCUMENT } from "@/features/sharing/model/documentShares";
import { installFormulaRecalculation } from "../data/formulaRecalculation";
import { bulletedLineMarkers } from "../data/bulletedLineMarkers";
import { installColourAliasStyles } from "../data/colourAliasStyles";
import { offerPastedFormula } from "../data/pastedFormula";
import { createUploadRepair } from "../data/uploadRepair";
import { DOCUMENT_FRAGMENT } from "../data/seedRoom";
import { useDocumentSaving } from "../data/useDocumentSaving";
import { useRoomSeeding } from "../data/useRoomSeeding";
import type { DocumentBlock } from "../model/documentContent";
import { hasScheme } from "../model/htmlSerializer";
import { normaliseTableHtml } from "../model/pasteTables";
import type { BrandData } from "@/features/hub/model/brandData";
import { DOCUMENT_TABLE_SETTINGS, documentSchema, type DocumentEditor } from "./documentSchema";
import { DocumentContextMenu } from "./DocumentContextMenu";
import { DocumentPageFrame } from "./DocumentPageFrame";
import { DocumentSlashMenu, SLASH_MENU_PLACEMENT } from "./DocumentSlashMenu";
import { DocumentToolbar } from "./DocumentToolbar";
import { useDocumentEditorContext } from "./DocumentEditorContext";
import { documentSlashEntries, type SlashEntry } from "./slashMenuItems";

export interface DocumentEditorHandle {
  exportToPdf(): Promise<boolean>;
  exportToDocx(): Promise<boolean>;
  copyAsMarkdown(): Promise<boolean>;
}

export interface DocumentSurfaceProps {
  doc: Y.Doc;
  awareness: Awareness | null;
  user: { name: string; color: string };
  readOnly: boolean;
  isGuest: boolean;
  stored: boolean;
  initialContent: unknown;
  documentTitle: string;
  projectTitle: string;
  brandData?: BrandData | undefined;
  onSaveStatusChange?: (saving: boolean, savedAt: Date | null) => void;
  handle: Ref<DocumentEditorHandle>;
  /** Shown with the view controls over the page (who else is here). */
  controls?: ReactNode;
}

export function DocumentSurface(props: DocumentSurfaceProps) {
  const { doc, awareness, user, readOnly, isGuest, stored, initialContent, documentTitle, projectTitle, brandData, handle } = props;
  const { projectId, documentId, guestAuth } = useDocumentEditorContext();
  const { theme } = useThemePreference();
  const page = useRef<HTMLDivElement>(null);
  const pageElement = useCallback(() => page.current, []);

  const editorRef = useRef<DocumentEditor | null>(null);
  const uploads = useMemo(() => createUploadRepair(() => editorRef.current), []);
  const editor = useCreateBlockNote(
    {
      schema: documentSchema,
      collaboration: {
        fragment: doc.getXmlFragment(DOCUMENT_FRAGMENT),
        user,
        ...(awareness ? { provider: { awareness } } : {}),
        showCursorLabels: "activity",
      },
      tables: DOCUMENT_TABLE_SETTINGS,
      extensions: [bulletedLineMarkers()],
      uploadFile: uploads.upload((file) =>
        guestAuth ? uploadGuestDocumentAsset(guestAuth, file) : uploadRichDocumentAsset(projectId, documentId, file),
      ),
      resolveFileUrl: async (url: string) => (hasScheme(url) ? url : ((await getSignedStorageUrl(ASSETS_BUCKET, url)) ?? "")),
      pasteHandler: ({ event, editor: target, defaultPasteHandler }) => {
        offerPastedFormula(target as DocumentEditor, event.clipboardData);
        const html = event.clipboardData?.getData("text/html");
        const rewritten = html ? normaliseTableHtml(html) : null;
        if (rewritten === null) return defaultPasteHandler();
        target.pasteHTML(rewritten);
        return true;
      },
    },
    [doc, user.name, user.color],
  );

  editorRef.current = editor;
  useEffect(() => () => uploads.dispose(), [uploads, editor]);

  const signedInEditor = !readOnly && !isGuest;
  useRoomSeeding({ editor, doc, documentId, initialContent, enabled: signedInEditor, stored });
  const saver = useDocumentSaving({
    editor,
    doc,
    documentId,
    projectId,
    enabled: signedInEditor,
    pageElement,
    ...(props.onSaveStatusChange ? { onSaveStatusChange: props.onSaveStatusChange } : {}),
  });

  // Results are written by editors only: a viewer cannot write, and every editor computes the same.
  useEffect(() => (readOnly ? undefined : installFormulaRecalculation(editor)), [editor, readOnly]);
  useEffect(() => installColourAliasStyles(), []);

  const blocks = () => editor.document as unknown as DocumentBlock[];
  const copyAsMarkdown = async () => {
    try {
      await navigator.clipboard.writeText(editor.blocksToMarkdownLossy(editor.document));
      toast.success("Markdown copied to clipboard");
      return true;
    } catch (error) {
      toast.error(error instanceof Error && error.message ? error.message : "Could not copy markdown");
      return false;
    }
  };
  useImperativeHandle(handle, () => ({
    exportToPdf: async () => {
      await saver?.flush();
      const result = await exportDocumentHtml(blocks(), {
        documentTitle: documentTitle || UNTITLED_DOCUMENT,
        projectName: projectTitle,
        brandData,
        filenameStem: "Reelmark_Document",
        projectId: null,
      });
      return result.success;
    },
    exportToDocx: async () => {
      await saver?.flush();
      try {
        await exportDocumentDocx(blocks(), { documentTitle: documentTitle || UNTITLED_DOCUMENT, filenameStem: "Reelmark_Document" });
        return true;
      } catch (error) {
        toast.error(error instanceof Error && error.message ? error.message : "Could not export DOCX");
        return false;
      }
    },
    copyAsMarkdown,
  }));

  const onKeyDown = (event: KeyboardEvent) => {
    if ((event.ctrlKey || event.metaKey) && event.shiftKey && event.key.toLowerCase() === "m") {
      event.preventDefault();
      void copyAsMarkdown();
    }
  };

  return (
    <DocumentPageFrame documentId={documentId} editor={editor} controls={props.controls}>
      <DocumentContextMenu editor={editor} readOnly={readOnly}>
        <div
          ref={page}
          className="rk-document-page"
          onKeyDown={onKeyDown}
          onPasteCapture={uploads.rememberEmptyBlocks}
          onDropCapture={uploads.rememberEmptyBlocks}
          data-testid="rich-document-editor"
        >
          <BlockNoteView
            editor={editor}
            editable={!readOnly}
            theme={theme}
            data-color-scheme={theme}
            formattingToolbar={false}
            slashMenu={false}
            sideMenu={false}
          >
            {!readOnly && <DocumentToolbar editor={editor} />}
            {!readOnly && (
              <SuggestionMenuController<(query: string) => Promise<SlashEntry[]>>
                triggerCharacter="/"
                getItems={async (query) => documentSlashEntries(editor, query)}
                suggestionMenuComponent={DocumentSlashMenu}
                floatingUIOptions={SLASH_MENU_PLACEMENT}
              />
            )}
            {!readOnly && <SideMenuController />}
          </BlockNoteView>
        </div>
      </DocumentContextMenu>
    </DocumentPageFrame>
  );
}
