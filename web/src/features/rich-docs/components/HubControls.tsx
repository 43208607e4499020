// The hub's top-bar controls: the view switcher, the "Display options" sort menu and the folder
// breadcrumb, folding into a "More" menu where the bar is narrow.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button/Button";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuLabel,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { OverflowToolbar } from "@/components/primitives/OverflowToolbar/OverflowToolbar";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

import type { DocumentFolder } from "../model/documentRecords";
import { DOCUMENT_SORTS, type DocumentSortKey } from "../model/documentSort";
import type { FolderScope } from "../model/folderScope";
import type { HubViewMode } from "../model/hubViewMode";
import { FolderBreadcrumb } from "./FolderBreadcrumb";

const VIEWS: { value: HubViewMode; label: string; icon: ReactNode }[] = [
  { value: "table", label: "Table", icon: <Icon name="table" size="sm" /> },
  { value: "rows", label: "Rows", icon: <Icon name="rows-3" size="sm" /> },
  { value: "cards", label: "Cards", icon: <Icon name="layout-grid" size="sm" /> },
];

export function HubControls({
  view,
  onView,
  sort,
  onSort,
  folders,
  scope,
  onScope,
}: {
  view: HubViewMode;
  onView(view: HubViewMode): void;
  sort: DocumentSortKey;
  onSort(sort: DocumentSortKey): void;
  folders: readonly DocumentFolder[];
  scope: FolderScope;
  onScope(scope: FolderScope): void;
}) {
  const sortMenu = (labelled: boolean) => (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="ghost" size="sm" data-tour="documents-display" aria-label="Display options">
          <Icon name="sliders-horizontal" size="sm" />
          {labelled ? "Display options" : null}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="start">
        <DropdownMenuLabel>Sort by</DropdownMenuLabel>
        <DropdownMenuRadioGroup value={sort} onValueChange={(value) => onSort(value as DocumentSortKey)}>
          {DOCUMENT_SORTS.map((choice) => (
            <DropdownMenuRadioItem key={choice.key} value={choice.key}>
              {choice.label}
            </DropdownMenuRadioItem>
          ))}
        </DropdownMenuRadioGroup>
      </DropdownMenuContent>
    </DropdownMenu>
  );
  return (
    <OverflowToolbar
      label="Documents controls"
      gap={8}
      items={[
        {
          id: "views",
          control: <ViewSwitcher items={VIEWS} value={view} onValueChange={onView} compact collapsible aria-label="Documents view mode" />,
        },
        { id: "display", control: sortMenu(false), menuControl: sortMenu(true) },
        { id: "folders", control: <FolderBreadcrumb folders={folders} scope={scope} onSelect={onScope} /> },
      ]}
    />
  );
}
