// The catalogue of widgets in customise mode: a search field and one row per widget, which adds
// the widget (at a chosen size or its first one) or, for a widget on the page, resizes it.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import type { WidgetSize } from "@/features/widgets/model/sizes";
import { searchWidgets } from "../../model/widgetSearch";
import { WidgetRows } from "./WidgetRow";

export interface WidgetSearchPanelProps {
  onAddWidget: (type: string, colSpan: number, slotW: number, slotH: number) => void;
  onResizeWidget: (type: string, size: WidgetSize) => void;
  onClose: () => void;
  activeWidgetTypes: ReadonlySet<string>;
  activeWidgetSizes: ReadonlyMap<string, WidgetSize>;
  hiddenTypes: ReadonlySet<string>;
  className?: string;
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
  return (
    <div className={cn("w-[320px] rounded-2xl bg-neutral-900/95 p-2 text-white shadow-2xl backdrop-blur", className)}>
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
        <WidgetRows
          widgets={widgets}
          maxHeight={224}
          activeWidgetTypes={activeWidgetTypes}
          activeWidgetSizes={activeWidgetSizes}
          onAddWidget={(...args) => {
            onAddWidget(...args);
            onClose();
          }}
          onResizeWidget={onResizeWidget}
        />
      )}
    </div>
  );
}
