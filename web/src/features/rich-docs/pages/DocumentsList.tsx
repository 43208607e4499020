// The documents hub in list mode: folders and documents of the current scope in cards, rows or a
// table; creating, importing by drop or picker, selecting, filing and managing folders.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { useBarControls } from "@/components/frame/BarControls";
import { useFocusEntity } from "@/components/frame/useFocusEntity";
import { useTourValidationBridge, useTourValidationCallback } from "@/features/collaboration/tour/components/GuidedTour";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";

import { BoardExportDialog } from "../beat-board/components/BoardExportDialog";
import { BulkDock } from "../components/BulkDock";
import { ConfirmDocumentDelete } from "../components/ConfirmDocumentDelete";
import { DeleteFolderDialog } from "../components/DeleteFolderDialog";
import { DocumentCards } from "../components/DocumentCards";
import { DocumentRows } from "../components/DocumentRows";
import { DocumentsEmptyState } from "../components/DocumentsEmptyState";
import { DocumentsTable } from "../components/DocumentsTable";
import { FolderNameDialog } from "../components/FolderNameDialog";
import { HubControls } from "../components/HubControls";
import { MobileDocumentsList } from "../components/MobileDocumentsList";
import { NewDocumentMenu } from "../components/NewDocumentMenu";
import { deleteSelectedDocuments } from "../data/deleteSelection";
import { createDocument, createScriptDocument } from "../data/documents";
import { runIncomingPlan } from "../data/incomingRuns";
import { useDocumentActions } from "../data/useDocumentActions";
import { useDocumentsHub } from "../data/useDocumentsHub";
import { useFolderManagement } from "../data/useFolderManagement";
import { useFolderSelection } from "../data/useFolderSelection";
import { useHubBoardExport } from "../data/useHubBoardExport";
import { useHubClicks } from "../data/useHubClicks";
import { useHubSelection } from "../data/useHubSelection";
import { usePinnedDocuments } from "../data/usePinnedDocuments";
import { defaultDocumentTitle, type DocType } from "../model/docTypes";
import type { DocumentRow } from "../model/documentRecords";
import { sortDocuments, type DocumentSortKey } from "../model/documentSort";
import { filterDocumentsByFolderScope } from "../model/folderScope";
import { hubViewMode, hubViewScopeKey, type HubViewMode } from "../model/hubViewMode";
import { INCOMING_ACCEPT, planIncomingFiles } from "../model/incomingFiles";

const FOCUS_TYPES = ["document", "document_folder"];
const hasFiles = (event: React.DragEvent) => Array.from(event.dataTransfer.types).includes("Files");

export function DocumentsList({
  projectId,
  canEdit,
  openDocument,
}: {
  projectId: string;
  canEdit: boolean;
  openDocument(id: string): void;
}) {
  useFocusEntity(FOCUS_TYPES);
  useTourValidationBridge("onDocsListPage", true);
  const beatsDocCreated = useTourValidationCallback("beatsDocCreated");
  const { folders, documents, loading, reload, setDocuments } = useDocumentsHub(projectId);
  const folderIds = useMemo(() => folders.map((folder) => folder.id), [folders]);
  const { selectedFolderId: scope, selectFolder } = useFolderSelection(folderIds, !loading);
  const [sort, setSort] = useState<DocumentSortKey>("updated");
  const stored = usePersistedViewMode({ scopeKey: hubViewScopeKey(projectId), defaultValue: "cards" });
  const view = hubViewMode(stored.viewMode);
  const visible = useMemo(() => sortDocuments(filterDocumentsByFolderScope(documents, scope), sort), [documents, scope, sort]);
  const visibleIds = useMemo(() => visible.map((document) => document.id), [visible]);
  const showFolders = scope === undefined;
  const shownFolders = showFolders ? folders : [];
  const folderCounts = useMemo(() => {
    const counts = new Map<string, number>();
    for (const row of documents) if (row.folder_id) counts.set(row.folder_id, (counts.get(row.folder_id) ?? 0) + 1);
    return counts;
  }, [documents]);
  const isMobile = useIsMobile();
  const folderId = typeof scope === "string" ? scope : null;

  const [importing, setImporting] = useState(false);
  const [uploading, setUploading] = useState(false);
  const [dragDepth, setDragDepth] = useState(0);
  const [renamingId, setRenamingId] = useState<string | null>(null);
  const [exporting, setExporting] = useState(false);
  const fileInput = useRef<HTMLInputElement>(null);

  const select = useHubSelection(visibleIds, canEdit && !isMobile);
  const clearSelection = select.clear;
  const open = useCallback(
    (document: DocumentRow) => {
      clearSelection();
      openDocument(document.id);
    },
    [clearSelection, openDocument],
  );
  const onPinFlip = useCallback(
    (id: string) => setDocuments((list) => list.map((row) => (row.id === id ? { ...row, is_pinned: !row.is_pinned } : row))),
    [setDocuments],
  );
  const { togglePin } = usePinnedDocuments(projectId);
  const actions = useDocumentActions({ projectId, reload, open, onPinFlip, setPinned: togglePin });
  // A document's own Delete asks first, as the selection's does: nothing brings a document back.
  const [deleting, setDeleting] = useState<DocumentRow | null>(null);
  const itemActions = useMemo(() => ({ ...actions, remove: setDeleting }), [actions]);
  const folderManagement = useFolderManagement({ projectId, folders, documents, scope, selectFolder, reload, clearSelection });
  const handlers = useHubClicks({
    canEdit,
    selectionMode: select.selection.ids.size > 0,
    renamingId,
    toggle: select.toggle,
    open,
    startRename: (document) => setRenamingId(document.id),
    finishRename: (document, title) => {
      setRenamingId(null);
      if (title) actions.renameTo(document, title);
    },
  });

  const create = useCallback(
    async (type: DocType) => {
      try {
        const title = defaultDocumentTitle(type);
        const id =
          type === "script"
            ? (await createScriptDocument({ projectId }, title, folderId)).documentId
            : (await createDocument(projectId, { type, title, folderId })).id;
        await reload();
        openDocument(id);
        if (type === "beatboard") beatsDocCreated();
      } catch (error) {
        toast.error((error instanceof Error && error.message) || "Could not create document.");
      }
    },
    [projectId, folderId, reload, openDocument, beatsDocCreated],
  );

  const takeFiles = useCallback(
    (files: File[]) => {
      const plan = planIncomingFiles(files);
      const target = { projectId, folderId, reload: () => void reload(), open: openDocument };
      if (plan.importable.length > 0) setImporting(true);
      if (plan.uploadable.length > 0) setUploading(true);
      void runIncomingPlan(plan, target).finally(() => {
        setImporting(false);
        setUploading(false);
      });
    },
    [projectId, folderId, reload, openDocument],
  );

  useHubBoardExport(projectId, visible, !isMobile);
  const { setControls, setPrimaryAction, setMobileCount } = useBarControls();
  // The stored mode's setter changes with every render; the bar's controls keep the newest.
  const saveView = useRef(stored.setAndSave);
  saveView.current = stored.setAndSave;
  const startNewFolder = folderManagement.startNewFolder;
  useEffect(() => {
    setMobileCount(visible.length > 0 ? visible.length : null);
    return () => setMobileCount(null);
  }, [visible.length, setMobileCount]);
  useEffect(() => {
    if (isMobile) return;
    setControls(
      <HubControls
        view={view}
        onView={(next: HubViewMode) => saveView.current(next)}
        sort={sort}
        onSort={setSort}
        folders={folders}
        scope={scope}
        onScope={selectFolder}
      />,
    );
    setPrimaryAction(
      canEdit ? (
        <NewDocumentMenu
          importing={importing}
          uploading={uploading}
          onNewFolder={startNewFolder}
          onCreate={(type) => void create(type)}
          onAddFile={() => fileInput.current?.click()}
        />
      ) : null,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [
    isMobile,
    view,
    sort,
    folders,
    scope,
    selectFolder,
    canEdit,
    importing,
    uploading,
    create,
    startNewFolder,
    setControls,
    setPrimaryAction,
  ]);

  const dragging = canEdit && dragDepth > 0;
  const empty = !loading && visible.length === 0 && shownFolders.length === 0;
  const itemState = { canEdit, selectedIds: select.selection.ids, renamingId };
  const viewProps = {
    documents: visible,
    folders: shownFolders,
    allFolders: folders,
    folderCounts,
    state: itemState,
    actions: itemActions,
    folderActions: folderManagement.actions,
    handlers,
  };
  const selected = visible.filter((document) => select.selection.ids.has(document.id));

  let body: React.ReactNode;
  if (loading) body = <p className="text-[var(--text-sec)]">Loading documents…</p>;
  else if (empty)
    body = (
      <DocumentsEmptyState
        canEdit={canEdit}
        scope={scope}
        dragging={dragging}
        onCreate={(type) => void create(type)}
        onPickFile={() => fileInput.current?.click()}
      />
    );
  else if (isMobile)
    body = (
      <MobileDocumentsList
        documents={visible}
        folders={shownFolders}
        folderCounts={folderCounts}
        onOpenFolder={folderManagement.actions.open}
        onOpen={open}
      />
    );
  else if (view === "table")
    body = <DocumentsTable {...viewProps} selectAll={select.allState} onSelectAll={(all) => (all ? select.selectAll() : select.clear())} />;
  else if (view === "rows") body = <DocumentRows {...viewProps} />;
  else body = <DocumentCards {...viewProps} onDropOnFolder={(document, target) => actions.move(document, target)} />;

  return (
    <div
      data-testid="documents-hub"
      className={isMobile ? "relative flex-1" : "relative flex-1 p-6"}
      onDragEnter={(event) => {
        if (!canEdit || !hasFiles(event)) return;
        event.preventDefault();
        setDragDepth((depth) => depth + 1);
      }}
      onDragOver={(event) => {
        if (canEdit && hasFiles(event)) event.preventDefault();
      }}
      onDragLeave={(event) => {
        if (canEdit && hasFiles(event)) setDragDepth((depth) => Math.max(0, depth - 1));
      }}
      onDrop={(event) => {
        if (!canEdit || !hasFiles(event)) return;
        event.preventDefault();
        setDragDepth(0);
        takeFiles(Array.from(event.dataTransfer.files));
      }}
    >
      <input
        ref={fileInput}
        type="file"
        multiple
        hidden
        accept={INCOMING_ACCEPT}
        data-testid="documents-file-input"
        onChange={(event) => {
          takeFiles(Array.from(event.target.files ?? []));
          event.target.value = "";
        }}
      />
      {body}
      {dragging && !empty && (
        <div className="pointer-events-none absolute inset-0 flex items-center justify-center rounded-lg border-2 border-dashed border-[var(--accent)] bg-[var(--bg-body)]/80">
          {folderId ? "Drop to add to this folder" : "Drop to add to Unfiled"}
        </div>
      )}
      {canEdit && selected.length > 0 && (
        <BulkDock
          selectedCount={selected.length}
          visibleCount={visible.length}
          onSelectAll={select.selectAll}
          onExport={() => setExporting(true)}
          onClear={select.clear}
          onDelete={() =>
            void deleteSelectedDocuments(projectId, selected).then((done) => {
              if (done) select.clear();
              void reload();
            })
          }
        />
      )}
      <BoardExportDialog
        open={exporting}
        onOpenChange={setExporting}
        projectId={projectId}
        documents={visible}
        preSelectedIds={select.selection.ids}
      />
      {folderManagement.naming && (
        <FolderNameDialog
          open
          title={folderManagement.naming.folder ? "Rename folder" : "New folder"}
          confirmLabel={folderManagement.naming.folder ? "Save" : "Create"}
          initialName={folderManagement.naming.folder?.name ?? ""}
          onOpenChange={(next) => !next && folderManagement.closeNaming()}
          onConfirm={(name) => void folderManagement.nameFolder(name)}
        />
      )}
      <ConfirmDocumentDelete
        open={deleting !== null}
        title={`Delete “${deleting?.title || "Untitled"}”?`}
        description="This will permanently remove the document. This cannot be undone."
        onCancel={() => setDeleting(null)}
        onConfirm={() => {
          if (deleting) void actions.remove(deleting);
          setDeleting(null);
        }}
      />
      <DeleteFolderDialog
        folder={folderManagement.deleting}
        documentCount={folderManagement.deleting ? (folderCounts.get(folderManagement.deleting.id) ?? 0) : 0}
        subfolderCount={folderManagement.deleting ? folders.filter((other) => other.parent_id === folderManagement.deleting?.id).length : 0}
        onCancel={folderManagement.cancelDeleting}
        onChoose={(mode) => void folderManagement.deleteChosen(mode)}
      />
    </div>
  );
}
