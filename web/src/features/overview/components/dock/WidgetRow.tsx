// One widget of the customise-mode catalogues: its title area adds the widget at its first size,
// its size buttons add it at that size or, for a widget on the page, resize it.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { getWidgetCategory, type WidgetDefinition } from "@/features/widgets/model/registry";
import {
  firstSupportedSize,
  WIDGET_SIZE_ICONS,
  WIDGET_SIZE_LABELS,
  WIDGET_SIZE_SLOTS,
  WIDGET_SIZE_SPANS,
  WIDGET_SIZES,
  type WidgetSize,
} from "@/features/widgets/model/sizes";

export interface WidgetCatalogueProps {
  onAddWidget: (type: string, colSpan: number, slotW: number, slotH: number) => void;
  onResizeWidget: (type: string, size: WidgetSize) => void;
  activeWidgetTypes: ReadonlySet<string>;
  activeWidgetSizes: ReadonlyMap<string, WidgetSize>;
}

export function WidgetRow({
  definition,
  activeSize,
  onAdd,
  onResize,
}: {
  definition: WidgetDefinition;
  activeSize: WidgetSize | undefined;
  onAdd: (size: WidgetSize) => void;
  onResize: (size: WidgetSize) => void;
}) {
  const category = getWidgetCategory(definition.category);
  const active = activeSize !== undefined;
  const text = (
    <>
      <span className="flex items-center gap-1.5">
        <span aria-hidden className="shrink-0 rounded-full" style={{ width: 6, height: 6, background: category?.color }} />
        <span className="truncate text-[13px] font-medium">{definition.title}</span>
        {active ? <span className="rounded bg-white/10 px-1 text-[10px]">Active</span> : null}
      </span>
      <span className="block truncate text-[11px] text-white/60">{definition.description}</span>
    </>
  );
  return (
    <li className="flex items-center gap-2 rounded-lg px-2 py-1.5 hover:bg-white/5">
      {active ? (
        <div className="min-w-0 flex-1">{text}</div>
      ) : (
        <button
          type="button"
          title={`Add ${definition.title}`}
          className="min-w-0 flex-1 text-left"
          onClick={() => onAdd(firstSupportedSize(definition))}
        >
          {text}
        </button>
      )}
      <span className="flex shrink-0 gap-0.5">
        {WIDGET_SIZES.filter((size) => definition.supported_sizes.includes(size)).map((size) => (
          <button
            key={size}
            type="button"
            title={`${active ? "Resize to" : "Add as"} ${WIDGET_SIZE_LABELS[size]}`}
            aria-pressed={active ? size === activeSize : undefined}
            className={cn("rounded p-1 text-white/70 hover:text-white", size === activeSize && "bg-white/15 text-white")}
            onClick={() => (active ? onResize(size) : onAdd(size))}
          >
            <Icon name={WIDGET_SIZE_ICONS[size]} size="xs" />
          </button>
        ))}
      </span>
    </li>
  );
}

/** The rows of a catalogue; adding hands the size's spans and slots to `onAddWidget`. */
export function WidgetRows({
  widgets,
  maxHeight,
  activeWidgetTypes,
  activeWidgetSizes,
  onAddWidget,
  onResizeWidget,
}: WidgetCatalogueProps & { widgets: readonly WidgetDefinition[]; maxHeight: number }) {
  const add = (type: string, size: WidgetSize) => {
    const { colSpan } = WIDGET_SIZE_SPANS[size];
    const { slotW, slotH } = WIDGET_SIZE_SLOTS[size];
    onAddWidget(type, colSpan, slotW, slotH);
  };
  return (
    <ul className="overflow-y-auto" style={{ maxHeight }}>
      {widgets.map((definition) => (
        <WidgetRow
          key={definition.widget_type}
          definition={definition}
          activeSize={
            activeWidgetTypes.has(definition.widget_type) ? (activeWidgetSizes.get(definition.widget_type) ?? "square") : undefined
          }
          onAdd={(size) => add(definition.widget_type, size)}
          onResize={(size) => onResizeWidget(definition.widget_type, size)}
        />
      ))}
    </ul>
  );
}
