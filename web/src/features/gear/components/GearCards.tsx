// The gear card grid (and the phone's cards): one card per item with its chips and lines.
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

function Line({ label, value }: { label: string; value: string | null | undefined }) {
  if (!value) return null;
  return (
    <p className="truncate text-[12px] text-[var(--text-sec)]">
      <span className="text-[var(--text-ter)]">{label}</span> {value}
    </p>
  );
}

function GearCard({
  item,
  context,
  display,
  selection,
  onDelete,
  mobile,
}: {
  item: EquipmentItem;
  context: GearCellContext;
  display: GearDisplayOptions;
  selection: GearSelection | null;
  onDelete?: (item: EquipmentItem) => void;
  mobile: boolean;
}) {
  const actionSize = mobile ? "h-11 w-11" : "";
  return (
    <article
      data-equipment-id={item.id}
      className="group flex flex-col gap-2 rounded-lg border border-[var(--border-sub)] p-3"
      aria-label={item.name}
    >
      <header className="flex items-start gap-2">
        {selection ? (
          <Checkbox
            aria-label="Select item"
            checked={selection.selected.has(item.id)}
            onCheckedChange={(checked) => selection.toggle([item.id], checked === true)}
          />
        ) : null}
        <h3 className="min-w-0 flex-1 truncate text-[14px] font-medium">{item.name}</h3>
        {context.onSave ? (
          <div className={cn("flex gap-1", !mobile && "opacity-0 group-hover:opacity-100 [@media(hover:none)]:opacity-100")}>
            <GearEditPopover item={item} onSave={(changes) => context.onSave?.(item, changes)} triggerClassName={actionSize} />
            {onDelete ? (
              <Button variant="ghost" size="sm" aria-label={`Delete ${item.name}`} className={actionSize} onClick={() => onDelete(item)}>
                <Icon name="trash-2" size="sm" />
              </Button>
            ) : null}
          </div>
        ) : null}
      </header>
      <div className="flex flex-wrap gap-1">
        <Chip size="sm">{context.deptLabel(item.category)}</Chip>
        <Chip size="sm">×{item.quantity}</Chip>
        <Chip size="sm" tone={gearStatusTone(item.status)}>
          {gearStatusLabel(item.status)}
        </Chip>
        <Chip size="sm" tone={priorityTone(item.urgency)}>
          {priorityLabel(item.urgency)}
        </Chip>
        {context.renderNameChips?.(item)}
      </div>
      {display.ownership ? <Line label="Owner:" value={item.ownership} /> : null}
      {display.ownership && context.showOwnerAddress ? <Line label="Address:" value={item.owner_address} /> : null}
      {display.dates ? <Line label="Pickup:" value={gearDateText(item.pickup_date)} /> : null}
      {display.dates ? <Line label="Dropoff:" value={gearDateText(item.dropoff_date)} /> : null}
      {display.notes ? <Line label="Notes:" value={item.notes} /> : null}
    </article>
  );
}

export function GearCards({
  groups,
  grouped,
  context,
  display,
  selection,
  onDelete,
  mobile = false,
}: {
  groups: readonly GearGroup[];
  grouped: boolean;
  context: GearCellContext;
  display: GearDisplayOptions;
  selection: GearSelection | null;
  onDelete?: (item: EquipmentItem) => void;
  mobile?: boolean;
}) {
  return (
    <div className="flex flex-col gap-4">
      {groups.map((group) => (
        <section key={group.value} aria-label={grouped ? group.label : "Gear"} data-department={group.value}>
          {grouped ? (
            <h2 className="mb-2 flex items-center gap-2 text-[13px] font-semibold">
              {group.label}
              <span className="font-normal text-[var(--text-ter)]">{group.items.length}</span>
            </h2>
          ) : null}
          <div className={cn("grid gap-3", mobile ? "grid-cols-1" : "grid-cols-2 md:grid-cols-3 lg:grid-cols-4 2xl:grid-cols-5")}>
            {group.items.map((item) => (
              <GearCard
                key={item.id}
                item={item}
                context={context}
                display={display}
                selection={selection}
                onDelete={onDelete}
                mobile={mobile}
              />
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
