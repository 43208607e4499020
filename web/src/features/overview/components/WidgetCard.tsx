// A widget on the overview: its category and title over a divider, the widget below, and a click
// on the card's plain surface opens the widget's page.
import { memo, useMemo, useState, type MouseEvent } from "react";
import { useNavigate } from "react-router-dom";

import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { WidgetLinkContext } from "@/features/widgets/context/widgetContexts";
import { WidgetRenderer } from "@/features/widgets/components/WidgetRenderer";
import { getWidgetCategory, getWidgetDefinition, widgetPageLabel, widgetPagePath } from "@/features/widgets/model/registry";
import type { WidgetSize } from "@/features/widgets/model/sizes";

export const WIDGET_NO_NAV_SELECTOR =
  "button, a, input, textarea, select, form, [role='button'], [role='combobox'], [role='listbox'], [role='menu'], [role='dialog'], [data-widget-no-nav]";

const DEFAULT_ELEVATION = "0 4px 16px rgba(0,0,0,0.25), 0 1px 3px rgba(0,0,0,0.15)";

export interface WidgetCardProps {
  id: string;
  widgetType: string;
  size: WidgetSize;
  projectId: string;
  isEditMode: boolean;
  className?: string;
  contentHtml?: string | null;
  onUpdateContentHtml?: (text: string) => void;
}

/** Whether a click at this target should open the card's page. */
export function clickOpensCard(target: EventTarget | null, card: Element): boolean {
  if (!(target instanceof Element)) return true;
  const control = target.closest(WIDGET_NO_NAV_SELECTOR);
  if (control && card.contains(control)) return false;
  const selection = window.getSelection();
  return !selection || selection.isCollapsed || selection.toString() === "";
}

export const WidgetCard = memo(function WidgetCard({
  id,
  widgetType,
  size,
  projectId,
  isEditMode,
  className,
  contentHtml,
  onUpdateContentHtml,
}: WidgetCardProps) {
  const navigate = useNavigate();
  const [overridePath, setOverridePath] = useState<string | null>(null);
  const link = useMemo(() => ({ setOverridePath }), []);
  const definition = getWidgetDefinition(widgetType);
  const category = definition ? getWidgetCategory(definition.category) : undefined;
  const path = overridePath ?? widgetPagePath(widgetType, projectId);
  const label = widgetPageLabel(widgetType);
  const canOpen = path !== null && !isEditMode && projectId !== PRESET_PROJECT_ID;

  const onClick = (event: MouseEvent<HTMLDivElement>) => {
    if (!canOpen || event.defaultPrevented || !clickOpensCard(event.target, event.currentTarget)) return;
    navigate(path);
  };

  return (
    <div
      data-widget-card={id}
      onClick={onClick}
      className={cn("group flex h-full flex-col overflow-hidden bg-card", canOpen && "cursor-pointer", className)}
      style={{
        borderRadius: 20,
        boxShadow: `var(--widget-elevation, ${DEFAULT_ELEVATION})`,
        border: category ? `0.5px solid ${category.color}26` : undefined,
      }}
    >
      <div className="flex items-center gap-1.5" style={{ padding: "14px 16px 10px", minHeight: 40 }}>
        {category ? (
          <>
            <span aria-hidden className="shrink-0 rounded-full" style={{ width: 6, height: 6, background: category.color }} />
            <span
              className="font-semibold uppercase"
              style={{ fontSize: 10, letterSpacing: "0.08em", color: category.color, opacity: 0.8 }}
            >
              {category.label}
            </span>
            <span aria-hidden className="text-muted-foreground">
              ·
            </span>
          </>
        ) : null}
        <span className="min-w-0 flex-1 truncate text-[13px] font-medium">{definition?.title ?? widgetType}</span>
        {canOpen && label ? (
          <button
            type="button"
            aria-label={`Open ${label}`}
            title={`Open ${label}`}
            className="opacity-0 transition-opacity focus-visible:opacity-100 group-hover:opacity-100"
            onClick={(event) => {
              event.stopPropagation();
              navigate(path);
            }}
          >
            <Icon name="arrow-up-right" size="sm" />
          </button>
        ) : null}
      </div>
      <div aria-hidden style={{ height: 1, background: "rgba(255,255,255,0.06)" }} />
      <div className="min-h-0 flex-1 overflow-y-auto" style={{ padding: "12px 16px" }}>
        <WidgetLinkContext.Provider value={link}>
          <WidgetRenderer
            widgetType={widgetType}
            projectId={projectId}
            bare
            size={size}
            isEditMode={isEditMode}
            contentHtml={contentHtml}
            onUpdateContentHtml={onUpdateContentHtml}
          />
        </WidgetLinkContext.Provider>
      </div>
    </div>
  );
});
