// The catalogue of widgets in customise mode: a search field and one row per widget, which adds
// the widget (at a chosen size or its first one) or, for a widget on the page, resizes it.
import { useState } from "react";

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
import { searchWidgets } from "../../model/widgetSearch";

export interface WidgetSearchPanelProps {
  onAddWidget: (type: string, colSpan: number, slotW: number, slotH: number) => void;
  onResizeWidget: (type: string, size: WidgetSize) => void;
  onClose: () => void;
  activeWidgetTypes: ReadonlySet<string>;
  activeWidgetSizes: ReadonlyMap<string, WidgetSize>;
  hiddenTypes: ReadonlySet<string>;
  className?: string;
}

function WidgetRow({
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

export function WidgetSearchPanel({
  onAddWidget,
  onResizeWidget,
  onClose,
  activeWidgetTypes,
  activeWidgetSizes,
  hiddenTypes,
  className,
}: WidgetSearchPanelProps) {
  const [query, setQuery] = useState("");
  const widgets = searchWidgets(query, hiddenTypes);
  const add = (type: string, size: WidgetSize) => {
    const { colSpan } = WIDGET_SIZE_SPANS[size];
    const { slotW, slotH } = WIDGET_SIZE_SLOTS[size];
    onAddWidget(type, colSpan, slotW, slotH);
    onClose();
  };
  return (
    <div className={cn("rounded-2xl bg-neutral-900/95 p-2 text-white shadow-2xl backdrop-blur", className)} style={{ width: 320 }}>
      <div className="flex items-center gap-2 px-1 pb-2">
        <Icon name="search" size="sm" />
        <input
          autoFocus
          value={query}
          onChange={(event) => setQuery(event.target.value)}
          placeholder="Search widgets..."
          aria-label="Search widgets"
          className="min-w-0 flex-1 bg-transparent text-[13px] outline-none placeholder:text-white/40"
        />
        <button type="button" aria-label="Close widget search" onClick={onClose}>
          <Icon name="x" size="sm" />
        </button>
      </div>
      {widgets.length === 0 ? (
        <p className="px-2 py-4 text-center text-[12px] text-white/60">No widgets found</p>
      ) : (
        <ul className="overflow-y-auto" style={{ maxHeight: 224 }}>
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
      )}
    </div>
  );
}
