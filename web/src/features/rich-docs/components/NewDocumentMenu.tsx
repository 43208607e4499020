// The hub's create actions: "New Folder" and the "New Document" menu of every creatable type,
// then adding files.
import { Button } from "@/components/primitives/Button/Button";
import { DocTypeIcon } from "@/components/icons/DocTypeIcon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { CreateButton } from "@/features/projects/components/CreateButton";

import { CREATABLE_DOC_TYPES, docTypeLabel, type DocType } from "../model/docTypes";

export function NewDocumentMenu({
  importing,
  uploading,
  onNewFolder,
  onCreate,
  onAddFile,
}: {
  importing: boolean;
  uploading: boolean;
  onNewFolder(): void;
  onCreate(type: DocType): void;
  onAddFile(): void;
}) {
  const fileLabel = importing ? "Importing…" : uploading ? "Uploading…" : "Add file (Office, PDF or image)";
  return (
    <div className="flex items-center gap-2">
      <Button variant="secondary" data-tour="create-folder" aria-label="Create folder" onClick={onNewFolder}>
        New Folder
      </Button>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <CreateButton label="New Document" data-tour="create-document" />
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          {CREATABLE_DOC_TYPES.map((type) => (
            <DropdownMenuItem key={type} onSelect={() => onCreate(type)}>
              <DocTypeIcon type={type} hovered={false} size={16} />
              {docTypeLabel(type)}
            </DropdownMenuItem>
          ))}
          <DropdownMenuSeparator />
          <DropdownMenuItem disabled={importing || uploading} onSelect={onAddFile}>
            {fileLabel}
          </DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
    </div>
  );
}
