// The folder breadcrumb of the hub's top bar: all documents, then unfiled or the chain of folders.
import { Fragment } from "react";

import { Icon } from "@/components/icons/Icon";

import type { DocumentFolder } from "../model/documentRecords";
import { folderChain, type FolderScope } from "../model/folderScope";

export function FolderBreadcrumb({
  folders,
  scope,
  onSelect,
}: {
  folders: readonly DocumentFolder[];
  scope: FolderScope;
  onSelect(scope: FolderScope): void;
}) {
  const items: { label: string; scope: FolderScope }[] = [{ label: "All documents", scope: undefined }];
  if (scope === null) items.push({ label: "Unfiled", scope: null });
  else if (scope !== undefined) for (const folder of folderChain(folders, scope)) items.push({ label: folder.name, scope: folder.id });
  if (items.length < 2) return null;
  return (
    <nav aria-label="Folder breadcrumb" className="flex items-center gap-1 text-sm">
      {items.map((item, index) => (
        <Fragment key={`${item.label}-${index}`}>
          {index > 0 && <Icon name="chevron-right" size="xs" />}
          <button type="button" className={index === items.length - 1 ? "font-semibold" : undefined} onClick={() => onSelect(item.scope)}>
            {item.label}
          </button>
        </Fragment>
      ))}
    </nav>
  );
}
