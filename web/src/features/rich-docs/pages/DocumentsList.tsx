// The documents hub in list mode: folders and documents of the current scope, creating,
// importing by drop or picker, and managing folders.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { toast } from "sonner";

import { useBarControls } from "@/components/frame/BarControls";
import { useIsMobile } from "@/lib/host/useIsMobile";

import { DeleteFolderDialog } from "../components/DeleteFolderDialog";
import { DocumentCard } from "../components/DocumentCard";
import { DocumentsEmptyState } from "../components/DocumentsEmptyState";
import { FolderBreadcrumb } from "../components/FolderBreadcrumb";
import { FolderNameDialog } from "../components/FolderNameDialog";
import { FolderTile } from "../components/FolderTile";
import { NewDocumentMenu } from "../components/NewDocumentMenu";
import { createDocument, createFolder, createScriptDocument, renameFolder } from "../data/documents";
import { removeFolder, type FolderRemoval } from "../data/folderRemoval";
import { runIncomingPlan } from "../data/incomingRuns";
import { useDocumentActions } from "../data/useDocumentActions";
import { useDocumentsHub } from "../data/useDocumentsHub";
import { useFolderSelection } from "../data/useFolderSelection";
import { defaultDocumentTitle, type DocType } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { sortDocuments } from "../model/documentSort";
import { filterDocumentsByFolderScope } from "../model/folderScope";
import { INCOMING_ACCEPT, planIncomingFiles } from "../model/incomingFiles";

const GRID = "grid gap-4 [grid-template-columns:repeat(auto-fill,minmax(200px,1fr))]";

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
  const hub = useDocumentsHub(projectId);
  const { folders, documents, loading, reload, setDocuments } = hub;
  const folderIds = useMemo(() => folders.map((folder) => folder.id), [folders]);
  const { selectedFolderId: scope, selectFolder } = useFolderSelection(folderIds, !loading);
  const visible = useMemo(() => sortDocuments(filterDocumentsByFolderScope(documents, scope), "updated"), [documents, scope]);
  const showFolders = scope === undefined;
  const [importing, setImporting] = useState(false);
  const [uploading, setUploading] = useState(false);
  const [dragDepth, setDragDepth] = useState(0);
  const [naming, setNaming] = useState<{ folder: DocumentFolder | null } | null>(null);
  const [deleting, setDeleting] = useState<DocumentFolder | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const isMobile = useIsMobile();
  const folderId = typeof scope === "string" ? scope : null;

  const open = useCallback((document: DocumentRow) => openDocument(document.id), [openDocument]);
  const onPinFlip = useCallback(
    (id: string) => setDocuments((list) => list.map((row) => (row.id === id ? { ...row, is_pinned: !row.is_pinned } : row))),
    [setDocuments],
  );
  const actions = useDocumentActions({ projectId, reload, open, onPinFlip });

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
      } catch (error) {
        toast.error((error instanceof Error && error.message) || "Could not create document.");
      }
    },
    [projectId, folderId, reload, openDocument],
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

  const { setControls, setPrimaryAction } = useBarControls();
  useEffect(() => {
    if (isMobile) return;
    setControls(<FolderBreadcrumb folders={folders} scope={scope} onSelect={selectFolder} />);
    setPrimaryAction(
      canEdit ? (
        <NewDocumentMenu
          importing={importing}
          uploading={uploading}
          onNewFolder={() => setNaming({ folder: null })}
          onCreate={(type) => void create(type)}
          onAddFile={() => fileInput.current?.click()}
        />
      ) : null,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [isMobile, folders, scope, selectFolder, canEdit, importing, uploading, create, setControls, setPrimaryAction]);

  const nameFolder = async (name: string) => {
    const editing = naming?.folder;
    try {
      if (editing) {
        await renameFolder(editing.id, name);
        toast.success("Folder renamed.");
      } else {
        await createFolder(projectId, name);
        toast.success("Folder created.");
      }
      setNaming(null);
      void reload();
    } catch (error) {
      toast.error(editing ? "Could not rename folder." : (error instanceof Error && error.message) || "Could not create folder.");
    }
  };

  const deleteChosen = async (mode: FolderRemoval) => {
    const folder = deleting;
    if (!folder) return;
    setDeleting(null);
    const held = documents.filter((row) => row.folder_id === folder.id);
    try {
      const { leftovers } = await removeFolder(folder, folders, mode);
      if (held.length === 0 && !folders.some((other) => other.parent_id === folder.id)) toast.success("Folder deleted.");
      else if (mode === "keep-documents") toast.success("Folder removed. Documents moved to Unfiled.");
      else toast.success("Folder and documents deleted.");
      if (leftovers > 0)
        toast.warning(`${leftovers} stored ${leftovers === 1 ? "file" : "files"} of the deleted documents could not be removed.`);
    } catch {
      toast.error(mode === "keep-documents" ? "Could not remove folder." : "Could not delete folder and documents.");
    }
    if (scope === folder.id) selectFolder(undefined);
    void reload();
  };

  const dragging = canEdit && dragDepth > 0;
  const empty = !loading && visible.length === 0 && (!showFolders || folders.length === 0);
  return (
    <div
      data-testid="documents-hub"
      className="relative flex-1 p-6"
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
      {loading ? (
        <p className="text-[var(--text-sec)]">Loading documents…</p>
      ) : empty ? (
        <DocumentsEmptyState
          canEdit={canEdit}
          scope={scope}
          dragging={dragging}
          onCreate={(type) => void create(type)}
          onPickFile={() => fileInput.current?.click()}
        />
      ) : (
        <>
          {showFolders && folders.length > 0 && (
            <section className="mb-6">
              <h2 className="mb-3 text-sm font-semibold text-[var(--text-sec)]">Folders {folders.length}</h2>
              <div className={GRID}>
                {folders.map((folder) => (
                  <FolderTile
                    key={folder.id}
                    folder={folder}
                    count={documents.filter((row) => row.folder_id === folder.id).length}
                    canEdit={canEdit}
                    onOpen={() => selectFolder(folder.id)}
                    onRename={() => setNaming({ folder })}
                    onDelete={() => setDeleting(folder)}
                  />
                ))}
              </div>
            </section>
          )}
          <section>
            {showFolders && folders.length > 0 && (
              <h2 className="mb-3 text-sm font-semibold text-[var(--text-sec)]">Documents {visible.length}</h2>
            )}
            <div className={GRID}>
              {visible.map((document) => (
                <DocumentCard key={document.id} document={document} folders={folders} canEdit={canEdit} actions={actions} />
              ))}
            </div>
          </section>
          {dragging && (
            <div className="pointer-events-none absolute inset-0 flex items-center justify-center rounded-lg border-2 border-dashed border-[var(--accent)] bg-[var(--bg-body)]/80">
              {folderId ? "Drop to add to this folder" : "Drop to add to Unfiled"}
            </div>
          )}
        </>
      )}
      {naming && (
        <FolderNameDialog
          open
          title={naming.folder ? "Rename folder" : "New folder"}
          confirmLabel={naming.folder ? "Save" : "Create"}
          initialName={naming.folder?.name ?? ""}
          onOpenChange={(next) => !next && setNaming(null)}
          onConfirm={(name) => void nameFolder(name)}
        />
      )}
      <DeleteFolderDialog
        folder={deleting}
        documentCount={deleting ? documents.filter((row) => row.folder_id === deleting.id).length : 0}
        subfolderCount={deleting ? folders.filter((other) => other.parent_id === deleting.id).length : 0}
        onCancel={() => setDeleting(null)}
        onChoose={(mode) => void deleteChosen(mode)}
      />
    </div>
  );
}
