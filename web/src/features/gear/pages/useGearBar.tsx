// The gear page's top bar: view, columns, display options with sorting and filters, insights, and
// the "Add Item" button for editors.
import { useEffect, type ReactNode } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import {
  DropdownMenu,
  DropdownMenuCheckboxItem,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { LIST_VIEWS, useMobileListCount, type ListViewMode } from "@/features/people/pages/listPageBar";
import { ShotColumnsMenu } from "@/features/shotlist/components/ShotColumnsMenu";
import type { GearColumn, GearDisplayOptions } from "../model/gearColumns";
import { GEAR_SORT_OPTIONS, type GearFilters, type GearSortKey } from "../model/gearListView";

export type GearViewMode = ListViewMode;

export interface GearBarOptions {
  isMobile: boolean;
  view: GearViewMode;
  onView(view: GearViewMode): void;
  columns: readonly GearColumn[];
  visible: ReadonlySet<string>;
  onToggleColumn(key: string): void;
  onResetColumns(): void;
  onReorderColumns(order: string[]): void;
  onAddColumn?: () => void;
  sortKey: GearSortKey;
  onSort(key: GearSortKey): void;
  display: GearDisplayOptions;
  onDisplay(changes: Partial<GearDisplayOptions>): void;
  showOwnerAddress: boolean;
  onShowOwnerAddress(on: boolean): void;
  filters: GearFilters;
  onFilters(filters: GearFilters): void;
  owners: readonly string[];
  departments: readonly string[];
  deptLabel(value: string): string;
  onOpenInsights(): void;
  canEdit: boolean;
  online: boolean;
  onAdd(): void;
  count: number | null;
}

function BarMenu({ label, icon, children }: { label: string; icon: string; children: ReactNode }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <Button variant="secondary" size="sm" aria-label={label} title={label} leadingIcon={<Icon name={icon} size="sm" />} />
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">{children}</DropdownMenuContent>
    </DropdownMenu>
  );
}

const keepOpen = (event: Event) => event.preventDefault();

export function useGearBar(options: GearBarOptions) {
  const { setControls, setPrimaryAction } = useBarControls();
  const {
    isMobile,
    count,
    view,
    onView,
    columns,
    visible,
    onToggleColumn,
    onResetColumns,
    onReorderColumns,
    onAddColumn,
    sortKey,
    onSort,
    display,
    onDisplay,
    showOwnerAddress,
    onShowOwnerAddress,
    filters,
    onFilters,
    owners,
    departments,
    deptLabel,
    onOpenInsights,
    canEdit,
    online,
    onAdd,
  } = options;
  useEffect(() => {
    if (isMobile) {
      setControls(null);
      setPrimaryAction(null);
      return undefined;
    }
    const activeFilters = (filters.owner !== null ? 1 : 0) + (filters.department !== null ? 1 : 0);
    const pickFilter = (key: keyof GearFilters, value: string | null) =>
      onFilters({ ...filters, [key]: value === null || filters[key] === value ? null : value });
    setControls(
      <div className="flex items-center gap-2">
        <ViewSwitcher items={LIST_VIEWS} value={view} onValueChange={onView} compact collapsible aria-label="Gear view mode" />
        {view === "table" ? (
          <ShotColumnsMenu
            columns={columns}
            isVisible={(key) => visible.has(key)}
            onToggle={onToggleColumn}
            onReorder={onReorderColumns}
            onAddField={onAddColumn}
            onReset={onResetColumns}
          />
        ) : null}
        <BarMenu label="Display options" icon="sliders-horizontal">
          <DropdownMenuLabel>Sort by</DropdownMenuLabel>
          {GEAR_SORT_OPTIONS.map((sort) => (
            <DropdownMenuCheckboxItem key={sort.value} checked={sortKey === sort.value} onCheckedChange={() => onSort(sort.value)}>
              {sort.label}
            </DropdownMenuCheckboxItem>
          ))}
          <DropdownMenuSeparator />
          <DropdownMenuLabel>Show</DropdownMenuLabel>
          <DropdownMenuCheckboxItem
            checked={display.groupByDepartment}
            onSelect={keepOpen}
            onCheckedChange={(on) => onDisplay({ groupByDepartment: on === true })}
          >
            Group by department
          </DropdownMenuCheckboxItem>
          <DropdownMenuCheckboxItem
            checked={display.ownership}
            onSelect={keepOpen}
            onCheckedChange={(on) => onDisplay({ ownership: on === true })}
          >
            Ownership
          </DropdownMenuCheckboxItem>
          {display.ownership ? (
            <DropdownMenuCheckboxItem
              className="pl-8"
              checked={showOwnerAddress}
              onSelect={keepOpen}
              onCheckedChange={(on) => onShowOwnerAddress(on === true)}
            >
              Owner address
            </DropdownMenuCheckboxItem>
          ) : null}
          <DropdownMenuCheckboxItem checked={display.dates} onSelect={keepOpen} onCheckedChange={(on) => onDisplay({ dates: on === true })}>
            Dates
          </DropdownMenuCheckboxItem>
          <DropdownMenuCheckboxItem checked={display.notes} onSelect={keepOpen} onCheckedChange={(on) => onDisplay({ notes: on === true })}>
            Notes
          </DropdownMenuCheckboxItem>
          <DropdownMenuSeparator />
          <DropdownMenuSub>
            <DropdownMenuSubTrigger>
              Filter
              {activeFilters > 0 ? (
                <span className="ml-2 rounded-full bg-[var(--bg-hover)] px-1.5 text-[11px]">{activeFilters}</span>
              ) : null}
            </DropdownMenuSubTrigger>
            <DropdownMenuSubContent>
              {owners.length > 0 ? (
                <>
                  <DropdownMenuLabel>Owner</DropdownMenuLabel>
                  <DropdownMenuCheckboxItem checked={filters.owner === null} onCheckedChange={() => pickFilter("owner", null)}>
                    All owners
                  </DropdownMenuCheckboxItem>
                  {owners.map((owner) => (
                    <DropdownMenuCheckboxItem
                      key={owner}
                      checked={filters.owner === owner}
                      onCheckedChange={() => pickFilter("owner", owner)}
                    >
                      {owner}
                    </DropdownMenuCheckboxItem>
                  ))}
                  <DropdownMenuSeparator />
                </>
              ) : null}
              <DropdownMenuLabel>Department</DropdownMenuLabel>
              {departments.length === 0 ? (
                <DropdownMenuItem disabled>No departments yet</DropdownMenuItem>
              ) : (
                <>
                  <DropdownMenuCheckboxItem checked={filters.department === null} onCheckedChange={() => pickFilter("department", null)}>
                    All departments
                  </DropdownMenuCheckboxItem>
                  {departments.map((value) => (
                    <DropdownMenuCheckboxItem
                      key={value}
                      checked={filters.department === value}
                      onCheckedChange={() => pickFilter("department", value)}
                    >
                      {deptLabel(value)}
                    </DropdownMenuCheckboxItem>
                  ))}
                </>
              )}
            </DropdownMenuSubContent>
          </DropdownMenuSub>
          <DropdownMenuSeparator />
          <DropdownMenuLabel>Gear insights</DropdownMenuLabel>
          <DropdownMenuItem onSelect={onOpenInsights}>Open</DropdownMenuItem>
        </BarMenu>
      </div>,
    );
    setPrimaryAction(
      canEdit ? (
        <Button
          variant="primary"
          size="chip"
          disabled={!online}
          aria-label="Add equipment"
          leadingIcon={<Icon name="plus" size="lg" />}
          data-tour="gear-add-button"
          onClick={onAdd}
        >
          Add Item
        </Button>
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
    columns,
    visible,
    onToggleColumn,
    onResetColumns,
    onReorderColumns,
    onAddColumn,
    sortKey,
    onSort,
    display,
    onDisplay,
    showOwnerAddress,
    onShowOwnerAddress,
    filters,
    onFilters,
    owners,
    departments,
    deptLabel,
    onOpenInsights,
    canEdit,
    online,
    onAdd,
    setControls,
    setPrimaryAction,
  ]);
  useMobileListCount(isMobile, count);
}
