// The customise-mode dock at the bottom of the overview: the widget catalogue, one catalogue per
// category, the layouts panel and the way out of customise mode. One panel is open at a time;
// Escape or a press outside the dock closes it. The page keeps which panel is open, so a panel
// left open when customise mode ended is open again when it returns.
import { useEffect, useRef, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { ShotIcon } from "@/components/icons/CustomIcons";
import { cn } from "@/lib/util/cn";
import { getWidgetsInCategory, WIDGET_CATEGORIES } from "@/features/widgets/model/registry";
import type { LayoutBlock } from "../../model/layoutBlock";
import type { AppliedBlock } from "../../model/layoutPresets";
import { LayoutPresetsPanel } from "./LayoutPresetsPanel";
import { WidgetCategoryPanel } from "./WidgetCategoryPanel";
import { WidgetSearchPanel, type WidgetSearchPanelProps } from "./WidgetSearchPanel";

/** None, the search catalogue, the layouts panel or a category's catalogue (its id). */
export type DockPanel = null | "search" | "presets" | string;

const CATEGORY_ICONS = new Set(["activity", "wrench", "gauge", "lightbulb", "book-open", "target"]);

export interface WidgetDockProps extends Omit<WidgetSearchPanelProps, "onClose" | "className"> {
  onExitEdit: () => void;
  onApplyPreset: (blocks: AppliedBlock[]) => void;
  currentBlocks: readonly LayoutBlock[];
  panel: DockPanel;
  onPanelChange: (panel: DockPanel) => void;
}

function DockButton({
  label,
  open,
  color,
  onClick,
  children,
  tour,
}: {
  label: string;
  /** Whether its panel is open; the Close button has none. */
  open?: boolean;
  color?: string;
  onClick: () => void;
  children: ReactNode;
  tour?: string;
}) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={open}
      data-tour={tour}
      onClick={onClick}
      className={cn("relative flex items-center gap-1.5 rounded-full px-3 py-1.5 text-[13px] hover:bg-white/10", open && "text-white")}
      style={open && color ? { color } : undefined}
    >
      {children}
      {open ? <span aria-hidden className="absolute -bottom-0.5 left-1/2 h-1 w-1 -translate-x-1/2 rounded-full bg-primary" /> : null}
    </button>
  );
}

export function WidgetDock({ onExitEdit, onApplyPreset, currentBlocks, panel, onPanelChange, ...catalogue }: WidgetDockProps) {
  const dock = useRef<HTMLDivElement | null>(null);
  const { hiddenTypes, activeWidgetTypes } = catalogue;

  useEffect(() => {
    if (panel === null) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") onPanelChange(null);
    };
    const onPress = (event: PointerEvent) => {
      if (dock.current && event.target instanceof Node && !dock.current.contains(event.target)) onPanelChange(null);
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("pointerdown", onPress);
    return () => {
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("pointerdown", onPress);
    };
  }, [panel, onPanelChange]);

  const toggle = (which: DockPanel) => onPanelChange(panel === which ? null : which);
  const close = () => onPanelChange(null);
  let open: ReactNode = null;
  if (panel === "search") open = <WidgetSearchPanel {...catalogue} onClose={close} />;
  else if (panel === "presets")
    open = <LayoutPresetsPanel onApplyPreset={onApplyPreset} onClose={close} currentBlocks={currentBlocks} hiddenTypes={hiddenTypes} />;
  else if (panel !== null) open = <WidgetCategoryPanel {...catalogue} categoryId={panel} onClose={close} />;

  return (
    <div ref={dock} data-tour="widget-dock" className="fixed bottom-6 left-1/2 z-40 flex -translate-x-1/2 flex-col items-center gap-2">
      {open}
      <div className="flex items-center gap-1 rounded-full bg-neutral-900/85 p-1 text-white/80 shadow-2xl backdrop-blur">
        <DockButton label="Widgets" open={panel === "search"} onClick={() => toggle("search")}>
          <Icon name="search" size="sm" />
          Widgets
        </DockButton>
        <span aria-hidden className="mx-1 h-5 w-px bg-white/20" />
        {WIDGET_CATEGORIES.filter((category) => CATEGORY_ICONS.has(category.icon)).map((category) => {
          const available = getWidgetsInCategory(category.id).filter((definition) => !hiddenTypes.has(definition.widget_type));
          const active = available.filter((definition) => activeWidgetTypes.has(definition.widget_type)).length;
          return (
            <DockButton
              key={category.id}
              label={category.label}
              open={panel === category.id}
              color={category.color}
              onClick={() => toggle(category.id)}
            >
              <Icon name={category.icon} size="sm" />
              {active > 0 ? (
                <span className="rounded-full px-1 text-[10px] font-semibold text-white" style={{ background: category.color }}>
                  {`${active}/${available.length}`}
                </span>
              ) : null}
            </DockButton>
          );
        })}
        <span aria-hidden className="mx-1 h-5 w-px bg-white/20" />
        <DockButton label="Presets" open={panel === "presets"} onClick={() => toggle("presets")}>
          <ShotIcon width={16} height={16} />
          Presets
        </DockButton>
        <DockButton label="Close" onClick={onExitEdit} tour="overview-edit">
          <Icon name="chevron-down" size="sm" />
          Close
        </DockButton>
      </div>
    </div>
  );
}
