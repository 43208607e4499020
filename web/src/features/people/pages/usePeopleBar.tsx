// The people page's top bar: view, tab, columns, display options, the contacts sheet, and the add
// button of the tab (with a menu of both kinds in All).
import { useEffect, type ReactNode } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { BarButton } from "@/components/primitives/Button/BarButton";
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
import type { PeopleColumn } from "../model/peopleColumns";
import type { PeopleSortKey, PeopleTab, PersonKind } from "../model/peopleRows";
import type { PeopleViewPrefs } from "../model/viewPrefs";

export type PeopleViewMode = "table" | "cards" | "list";
const VIEWS = [
  { value: "table" as const, label: "Table", icon: <Icon name="table" size="sm" /> },
  { value: "cards" as const, label: "Cards", icon: <Icon name="layout-grid" size="sm" /> },
  { value: "list" as const, label: "List", icon: <Icon name="list" size="sm" /> },
];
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
  const { setControls, setPrimaryAction, setMobileCount, setMobileScope } = useBarControls();
  const o = options;
  useEffect(() => {
    if (o.isMobile) {
      setControls(null);
      setPrimaryAction(null);
      return undefined;
    }
    setControls(
      <div className="flex items-center gap-2">
        <ViewSwitcher items={VIEWS} value={o.view} onValueChange={o.onView} compact collapsible aria-label="People view mode" />
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button variant="secondary" size="sm" aria-label="Cast or crew" trailingIcon={<Icon name="chevron-down" size="sm" />}>
              {TAB_LABELS[o.tab]}
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="start">
            <DropdownMenuRadioGroup value={o.tab} onValueChange={(value) => o.onTab(value as PeopleTab)}>
              {(["cast", "crew", "all"] as const).map((tab) => (
                <DropdownMenuRadioItem key={tab} value={tab}>
                  {TAB_LABELS[tab]}
                </DropdownMenuRadioItem>
              ))}
            </DropdownMenuRadioGroup>
          </DropdownMenuContent>
        </DropdownMenu>
        {o.view === "table" ? (
          <BarMenu label="Columns" icon="columns-3" testId={`${o.tab}-columns-button`}>
            {o.columns.map((column) => (
              <DropdownMenuCheckboxItem
                key={column.key}
                checked={o.visible.includes(column.key)}
                disabled={column.locked}
                onCheckedChange={() => o.onToggleColumn(column.key)}
                onSelect={(event) => event.preventDefault()}
              >
                {column.label}
              </DropdownMenuCheckboxItem>
            ))}
            <DropdownMenuSeparator />
            <DropdownMenuItem onSelect={o.onResetColumns}>Reset columns</DropdownMenuItem>
            {o.canEdit && o.tab !== "all" ? <DropdownMenuItem onSelect={o.onManageFields}>Manage Custom Fields</DropdownMenuItem> : null}
          </BarMenu>
        ) : null}
        <BarMenu label="Display options" icon="sliders-horizontal">
          <DropdownMenuLabel>Sort by</DropdownMenuLabel>
          <DropdownMenuRadioGroup value={o.prefs.sortKey} onValueChange={(value) => o.onPrefs({ sortKey: value as PeopleSortKey })}>
            {SORTS.map((sort) => (
              <DropdownMenuRadioItem key={sort.value} value={sort.value}>
                {sort.label}
              </DropdownMenuRadioItem>
            ))}
          </DropdownMenuRadioGroup>
          <DropdownMenuSeparator />
          <DropdownMenuLabel>Show</DropdownMenuLabel>
          <DropdownMenuCheckboxItem checked={o.prefs.showUnassigned} onCheckedChange={(on) => o.onPrefs({ showUnassigned: on === true })}>
            {o.tab === "crew" ? "No shoot days" : "Unassigned"}
          </DropdownMenuCheckboxItem>
          <DropdownMenuCheckboxItem checked={o.prefs.showArchived} onCheckedChange={(on) => o.onPrefs({ showArchived: on === true })}>
            Archived
          </DropdownMenuCheckboxItem>
        </BarMenu>
        {o.onOpenContacts ? <BarButton role="secondary" icon={<Icon name="contact" size="sm" />} label="Contacts" onClick={o.onOpenContacts} /> : null}
        <BarButton role="secondary" icon={<Icon name="chart-column" size="sm" />} label="People insights" onClick={o.onOpenInsights} />
      </div>,
    );
    setPrimaryAction(
      o.canEdit ? (
        <div className="flex items-center gap-2">
          {!o.online ? <OfflineEditNotice /> : null}
          {o.tab === "all" ? (
            <DropdownMenu>
              <DropdownMenuTrigger asChild disabled={!o.online}>
                <Button variant="primary" size="chip" aria-label="Add person" leadingIcon={<Icon name="plus" size="lg" />} data-tour="people-add-button">
                  Add Person
                </Button>
              </DropdownMenuTrigger>
              <DropdownMenuContent align="end">
                <DropdownMenuItem onSelect={() => o.onAdd("cast")}>Cast · Add cast member</DropdownMenuItem>
                <DropdownMenuItem onSelect={() => o.onAdd("crew")}>Crew · Add crew member</DropdownMenuItem>
              </DropdownMenuContent>
            </DropdownMenu>
          ) : (
            <Button
              variant="primary"
              size="chip"
              disabled={!o.online}
              title={o.tab === "cast" ? "Add cast" : "Add crew"}
              aria-label={o.tab === "cast" ? "Add cast member" : "Add crew member"}
              leadingIcon={<Icon name="plus" size="lg" />}
              data-tour={`${o.tab}-add-button`}
              onClick={() => o.onAdd(o.tab === "crew" ? "crew" : "cast")}
            >
              {o.tab === "cast" ? "Add Cast" : "Add Crew"}
            </Button>
          )}
        </div>
      ) : null,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [o.isMobile, o.view, o.onView, o.tab, o.onTab, o.prefs, o.onPrefs, o.columns, o.visible, o.onToggleColumn, o.onResetColumns, o.canEdit, o.online, o.onManageFields, o.onAdd, o.onOpenContacts, o.onOpenInsights, setControls, setPrimaryAction]);
  useEffect(() => {
    setMobileCount(o.isMobile ? o.count : null);
    return () => setMobileCount(null);
  }, [o.count, o.isMobile, setMobileCount]);
  useEffect(() => {
    if (!o.isMobile) return undefined;
    setMobileScope(<ViewSwitcher items={SCOPES} value={o.tab} onValueChange={o.onTab} compact aria-label="Cast and crew scope" />);
    return () => setMobileScope(null);
  }, [o.isMobile, o.onTab, o.tab, setMobileScope]);
}
