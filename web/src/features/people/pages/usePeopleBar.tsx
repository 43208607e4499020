// The people page's top bar: view, tab, columns, display options, the contacts sheet (folding into
// a "More" menu where the bar is narrow), and the add button of the tab (with a menu of both kinds
// in All).
import { useEffect, type ReactNode } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { OverflowToolbar, type OverflowToolbarItem } from "@/components/primitives/OverflowToolbar/OverflowToolbar";
import {
  DropdownMenu,
  DropdownMenuCheckboxItem,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuRadioGroup,
  DropdownMenuRadioItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { OfflineEditNotice } from "@/components/screens/OfflineEditNotice";
import { LIST_VIEWS, useMobileListCount, type ListViewMode } from "./listPageBar";
import type { PeopleColumn } from "../model/peopleColumns";
import type { PeopleSortKey, PeopleTab, PersonKind } from "../model/peopleRows";
import type { PeopleViewPrefs } from "../model/viewPrefs";

export type PeopleViewMode = ListViewMode;
const TAB_LABELS: Record<PeopleTab, string> = { cast: "Cast", crew: "Crew", all: "All" };
const SCOPES = (["cast", "crew", "all"] as const).map((tab) => ({ value: tab, label: TAB_LABELS[tab] }));
const SORTS: { value: PeopleSortKey; label: string }[] = [
  { value: "name", label: "Name" },
  { value: "shoot_days", label: "Shoot days" },
  { value: "recently_added", label: "Recently added" },
];

export interface PeopleBarOptions {
  isMobile: boolean;
  view: PeopleViewMode;
  onView(view: PeopleViewMode): void;
  tab: PeopleTab;
  onTab(tab: PeopleTab): void;
  prefs: PeopleViewPrefs;
  onPrefs(changes: Partial<PeopleViewPrefs>): void;
  columns: readonly PeopleColumn[];
  visible: readonly string[];
  onToggleColumn(key: string): void;
  onResetColumns(): void;
  canEdit: boolean;
  online: boolean;
  onManageFields(): void;
  onAdd(kind: PersonKind): void;
  /** Opens the saved-contacts sheet; absent until that sheet is wired in. */
  onOpenContacts?: () => void;
  onOpenInsights(): void;
  count: number | null;
}

function BarMenu({ label, icon, children, testId }: { label: string; icon: string; children: ReactNode; testId?: string }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="secondary" size="sm" aria-label={label} leadingIcon={<Icon name={icon} size="sm" />} data-tour={testId}>
          {label}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">{children}</DropdownMenuContent>
    </DropdownMenu>
  );
}

export function usePeopleBar(options: PeopleBarOptions) {
  const { setControls, setPrimaryAction, setMobileScope } = useBarControls();
  const {
    isMobile,
    view,
    onView,
    tab,
    onTab,
    prefs,
    onPrefs,
    columns,
    visible,
    onToggleColumn,
    onResetColumns,
    canEdit,
    online,
    onManageFields,
    onAdd,
    onOpenContacts,
    onOpenInsights,
    count,
  } = options;
  useEffect(() => {
    if (isMobile) {
      setControls(null);
      setPrimaryAction(null);
      return undefined;
    }
    const items: OverflowToolbarItem[] = [
      {
        id: "views",
        control: <ViewSwitcher items={LIST_VIEWS} value={view} onValueChange={onView} compact collapsible aria-label="People view mode" />,
      },
      {
        id: "tab",
        control: (
          <DropdownMenu>
            <DropdownMenuTrigger asChild>
              <Button variant="secondary" size="sm" aria-label="Cast or crew" trailingIcon={<Icon name="chevron-down" size="sm" />}>
                {TAB_LABELS[tab]}
              </Button>
            </DropdownMenuTrigger>
            <DropdownMenuContent align="start">
              <DropdownMenuRadioGroup value={tab} onValueChange={(value) => onTab(value as PeopleTab)}>
                {(["cast", "crew", "all"] as const).map((tab) => (
                  <DropdownMenuRadioItem key={tab} value={tab}>
                    {TAB_LABELS[tab]}
                  </DropdownMenuRadioItem>
                ))}
              </DropdownMenuRadioGroup>
            </DropdownMenuContent>
          </DropdownMenu>
        ),
      },
    ];
    if (view === "table") {
      items.push({
        id: "columns",
        control: (
          <BarMenu label="Columns" icon="columns-3" testId={`${tab}-columns-button`}>
            {columns.map((column) => (
              <DropdownMenuCheckboxItem
                key={column.key}
                checked={visible.includes(column.key)}
                disabled={column.locked}
                onCheckedChange={() => onToggleColumn(column.key)}
                onSelect={(event) => event.preventDefault()}
              >
                {column.label}
              </DropdownMenuCheckboxItem>
            ))}
            <DropdownMenuSeparator />
            <DropdownMenuItem onSelect={onResetColumns}>Reset columns</DropdownMenuItem>
            {canEdit && tab !== "all" ? <DropdownMenuItem onSelect={onManageFields}>Manage Custom Fields</DropdownMenuItem> : null}
          </BarMenu>
        ),
      });
    }
    items.push({
      id: "display",
      control: (
        <BarMenu label="Display options" icon="sliders-horizontal">
          <DropdownMenuLabel>Sort by</DropdownMenuLabel>
          <DropdownMenuRadioGroup value={prefs.sortKey} onValueChange={(value) => onPrefs({ sortKey: value as PeopleSortKey })}>
            {SORTS.map((sort) => (
              <DropdownMenuRadioItem key={sort.value} value={sort.value}>
                {sort.label}
              </DropdownMenuRadioItem>
            ))}
          </DropdownMenuRadioGroup>
          <DropdownMenuSeparator />
          <DropdownMenuLabel>Show</DropdownMenuLabel>
          <DropdownMenuCheckboxItem checked={prefs.showUnassigned} onCheckedChange={(on) => onPrefs({ showUnassigned: on === true })}>
            {tab === "crew" ? "No shoot days" : "Unassigned"}
          </DropdownMenuCheckboxItem>
          <DropdownMenuCheckboxItem checked={prefs.showArchived} onCheckedChange={(on) => onPrefs({ showArchived: on === true })}>
            Archived
          </DropdownMenuCheckboxItem>
        </BarMenu>
      ),
    });
    if (onOpenContacts) {
      items.push({
        id: "contacts",
        control: <BarButton role="secondary" icon={<Icon name="contact" size="sm" />} label="Contacts" onClick={onOpenContacts} />,
      });
    }
    items.push({
      id: "insights",
      control: (
        <BarButton role="secondary" icon={<Icon name="chart-column" size="sm" />} label="People insights" onClick={onOpenInsights} />
      ),
    });
    setControls(<OverflowToolbar label="People page controls" items={items} gap={8} />);
    setPrimaryAction(
      canEdit ? (
        <div className="flex items-center gap-2">
          {!online ? <OfflineEditNotice /> : null}
          {tab === "all" ? (
            <DropdownMenu>
              <DropdownMenuTrigger asChild disabled={!online}>
                <Button
                  variant="primary"
                  size="chip"
                  aria-label="Add person"
                  leadingIcon={<Icon name="plus" size="lg" />}
                  data-tour="people-add-button"
                >
                  Add Person
                </Button>
              </DropdownMenuTrigger>
              <DropdownMenuContent align="end">
                <DropdownMenuItem onSelect={() => onAdd("cast")}>Cast · Add cast member</DropdownMenuItem>
                <DropdownMenuItem onSelect={() => onAdd("crew")}>Crew · Add crew member</DropdownMenuItem>
              </DropdownMenuContent>
            </DropdownMenu>
          ) : (
            <Button
              variant="primary"
              size="chip"
              disabled={!online}
              title={tab === "cast" ? "Add cast" : "Add crew"}
              aria-label={tab === "cast" ? "Add cast member" : "Add crew member"}
              leadingIcon={<Icon name="plus" size="lg" />}
              data-tour={`${tab}-add-button`}
              onClick={() => onAdd(tab === "crew" ? "crew" : "cast")}
            >
              {tab === "cast" ? "Add Cast" : "Add Crew"}
            </Button>
          )}
        </div>
      ) : null,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [
    isMobile,
    view,
    onView,
    tab,
    onTab,
    prefs,
    onPrefs,
    columns,
    visible,
    onToggleColumn,
    onResetColumns,
    canEdit,
    online,
    onManageFields,
    onAdd,
    onOpenContacts,
    onOpenInsights,
    setControls,
    setPrimaryAction,
  ]);
  useMobileListCount(isMobile, count);
  useEffect(() => {
    if (!isMobile) return undefined;
    setMobileScope(<ViewSwitcher items={SCOPES} value={tab} onValueChange={onTab} compact aria-label="Cast and crew scope" />);
    return () => setMobileScope(null);
  }, [isMobile, onTab, tab, setMobileScope]);
}
