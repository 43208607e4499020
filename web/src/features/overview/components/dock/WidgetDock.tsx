// The customise-mode dock at the bottom of the overview: the widget catalogue and the way out of
// customise mode. Escape or a press outside closes the open catalogue.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { WidgetSearchPanel, type WidgetSearchPanelProps } from "./WidgetSearchPanel";

export interface WidgetDockProps extends Omit<WidgetSearchPanelProps, "onClose" | "className"> {
  onExitEdit: () => void;
}

export function WidgetDock({ onExitEdit, ...panel }: WidgetDockProps) {
  const [open, setOpen] = useState(false);
  const dock = useRef<HTMLDivElement | null>(null);

  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") setOpen(false);
    };
    const onPress = (event: PointerEvent) => {
      if (dock.current && event.target instanceof Node && !dock.current.contains(event.target)) setOpen(false);
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("pointerdown", onPress);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("pointerdown", onPress);
    };
  }, [open]);

  return (
    <div ref={dock} data-tour="widget-dock" className="fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 flex-col items-center gap-2">
      {open ? <WidgetSearchPanel {...panel} onClose={() => setOpen(false)} /> : null}
      <div className="flex items-center gap-1 rounded-full bg-neutral-900/85 p-1 text-white shadow-2xl backdrop-blur">
        <button
          type="button"
          title="Widgets"
          aria-pressed={open}
          onClick={() => setOpen((value) => !value)}
          className="flex items-center gap-1.5 rounded-full px-3 py-1.5 text-[13px] hover:bg-white/10 aria-pressed:bg-white aria-pressed:text-neutral-900"
        >
          <Icon name="search" size="sm" />
          Widgets
        </button>
        <span aria-hidden className="mx-1 h-5 w-px bg-white/20" />
        <button
          type="button"
          title="Close"
          data-tour="overview-edit"
          onClick={onExitEdit}
          className="flex items-center gap-1.5 rounded-full px-3 py-1.5 text-[13px] hover:bg-white/10"
        >
          <Icon name="chevron-down" size="sm" />
          Close
        </button>
      </div>
    </div>
  );
}
