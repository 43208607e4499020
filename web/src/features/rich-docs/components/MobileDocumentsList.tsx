// The hub on a phone: folder rows (in scope all) tinted with their colour, then document cards
// with a 16:9 cover.
import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import { Icon } from "@/components/icons/Icon";
import { MobileCard } from "@/components/primitives/mobile/MobileCard";
import { MobilePage } from "@/components/primitives/mobile/MobilePage";
import { useThumbnailUrl } from "@/lib/storage/thumbnails/thumbnailUrls";

import { docTypeLabel } from "../model/docTypes";
import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { itemCountLabel } from "../model/folderScope";
import { relativeTime } from "./DocumentCard";
import { untitled } from "./documentItem";
import { FolderGlyph, folderTintBackground } from "./FolderTile";

function Cover({ document }: { document: DocumentRow }) {
  const url = useThumbnailUrl(document.thumb_path);
  return (
    <div className="flex items-center justify-center bg-white" style={{ aspectRatio: "16 / 9" }}>
      {url ? (
        <img src={url} alt="" className="h-full w-full object-contain" />
      ) : (
        <DocTypeIcon type={document.type} hovered={false} size={40} />
      )}
    </div>
  );
}

export function MobileDocumentsList({
  documents,
  folders,
  folderCounts,
  onOpenFolder,
  onOpen,
}: {
  documents: readonly DocumentRow[];
  folders: readonly DocumentFolder[];
  folderCounts: ReadonlyMap<string, number>;
  onOpenFolder(folder: DocumentFolder): void;
  onOpen(document: DocumentRow): void;
}) {
  return (
    <MobilePage>
      {folders.length > 0 && (
        <section aria-label="Folders" className="flex flex-col gap-2">
          <h2 className="text-sm font-semibold text-[var(--text-sec)]">Folders {folders.length}</h2>
          {folders.map((folder) => (
            <button
              key={folder.id}
              type="button"
              data-document_folder-id={folder.id}
              className="flex items-center gap-3 rounded-xl border border-[var(--border)] p-2 text-left"
              onClick={() => onOpenFolder(folder)}
            >
              <span
                className="flex shrink-0 items-center justify-center rounded-lg"
                style={{ width: 40, height: 40, background: folderTintBackground(folder.color, 14) }}
              >
                <FolderGlyph folder={folder} size={20} />
              </span>
              <span className="min-w-0 flex-1">
                <span className="block truncate font-medium">{folder.name}</span>
                <span className="block text-xs text-[var(--text-sec)]">{itemCountLabel(folderCounts.get(folder.id) ?? 0)}</span>
              </span>
              <Icon name="chevron-right" size="sm" />
            </button>
          ))}
        </section>
      )}
      {documents.map((document) => (
        <div key={document.id} data-document-id={document.id}>
          <MobileCard aria-label={untitled(document)} cover={<Cover document={document} />} onClick={() => onOpen(document)}>
            <div className="truncate font-medium">{untitled(document)}</div>
            <div className="truncate text-xs text-[var(--text-sec)]">
              {[docTypeLabel(document.type), relativeTime(document.updated_at)].join(" . ")}
            </div>
          </MobileCard>
        </div>
      ))}
    </MobilePage>
  );
}
