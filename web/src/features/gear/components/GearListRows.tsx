// The compact gear list: a 36 px row per item, grouped by department.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button/Button";
import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { Chip } from "@/components/primitives/Chip/Chip";
import { cn } from "@/lib/util/cn";
import type { EquipmentItem } from "../model/equipment";
import type { GearDisplayOptions } from "../model/gearColumns";
import { gearDateText, type GearGroup } from "../model/gearListView";
import { gearStatusLabel, gearStatusTone } from "../model/gearStatus";
import { priorityLabel, priorityTone } from "../model/priority";
import type { GearCellContext } from "./gearCellContext";
import { GearEditPopover } from "./GearEditPopover";
import type { GearSelection } from "./GearTable";

function GearListRow({
  item,
  context,
  display,
  selection,
  onDelete,
}: {
  item: EquipmentItem;
  context: GearCellContext;
  display: GearDisplayOptions;
  selection: GearSelection | null;
  onDelete?: (item: EquipmentItem) => void;
}) {
  const selected = selection?.selected.has(item.id) ?? false;
  const owner = item.ownership
    ? `${item.ownership}${context.showOwnerAddress && item.owner_address ? ` · ${item.owner_address}` : ""}`
    : "";
  return (
    <li data-equipment-id={item.id} className="group flex h-9 items-center gap-2 rounded px-2 text-[13px] hover:bg-[var(--bg-hover)]">
      {selection ? (
        <span className={cn("w-4", !selected && "opacity-0 group-hover:opacity-100")}>
          <Checkbox
            aria-label="Select item"
            checked={selected}
            onCheckedChange={(checked) => selection.toggle([item.id], checked === true)}
          />
        </span>
      ) : null}
      <span className="min-w-0 truncate font-medium">{item.name}</span>
      {context.renderNameChips?.(item)}
      <span className="flex shrink-0 gap-1">
        <Chip size="sm">{context.deptLabel(item.category)}</Chip>
        <Chip size="sm" tone={gearStatusTone(item.status)}>
          {gearStatusLabel(item.status)}
        </Chip>
        <Chip size="sm">×{item.quantity}</Chip>
        <Chip size="sm" tone={priorityTone(item.urgency)}>
          {priorityLabel(item.urgency)}
        </Chip>
      </span>
      {display.ownership && owner ? (
        <Chip size="sm" className="max-w-[160px] truncate">
          {owner}
        </Chip>
      ) : null}
      {display.dates && item.pickup_date ? (
        <span className="hidden shrink-0 text-[12px] text-[var(--text-sec)] md:inline">
          {gearDateText(item.pickup_date)}
          {item.dropoff_date ? ` → ${gearDateText(item.dropoff_date)}` : ""}
        </span>
      ) : null}
      {display.notes && item.notes ? (
        <span className="hidden max-w-[120px] truncate text-[12px] text-[var(--text-ter)] lg:inline">{item.notes}</span>
      ) : null}
      <span className="flex-1" />
      {context.onSave ? (
        <span className="flex opacity-0 group-hover:opacity-100 focus-within:opacity-100">
          <GearEditPopover
            item={item}
            withSpecs
            specCard={context.renderSpecCard?.(item)}
            onSave={(changes) => context.onSave?.(item, changes)}
          />
          {onDelete ? (
            <Button variant="ghost" size="sm" aria-label={`Delete ${item.name}`} onClick={() => onDelete(item)}>
              <Icon name="trash-2" size="sm" />
            </Button>
          ) : null}
        </span>
      ) : null}
    </li>
  );
}

export function GearListRows(props: {
  groups: readonly GearGroup[];
  context: GearCellContext;
  display: GearDisplayOptions;
  selection: GearSelection | null;
  onDelete?: (item: EquipmentItem) => void;
}) {
  return (
    <div className="flex flex-col gap-3">
      {props.groups.map((group) => (
        <section key={group.value} aria-label={group.label} data-department={group.value}>
          <h2 className="mb-1 flex items-center gap-2 px-2 text-[12px] font-semibold uppercase text-[var(--text-sec)]">
            {group.label}
            <span className="font-normal text-[var(--text-ter)]">{group.items.length}</span>
          </h2>
          <ul>
            {group.items.map((item) => (
              <GearListRow
                key={item.id}
                item={item}
                context={props.context}
                display={props.display}
                selection={props.selection}
                onDelete={props.onDelete}
              />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}
