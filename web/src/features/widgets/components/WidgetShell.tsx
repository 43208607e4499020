// The card every widget is drawn in: category overline, title, divider and a clipped body. Bare
// widgets (inside a card that draws its own header) get only the body. A title cut short by a
// narrow card shows in full on hover.
import { useContext, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { WidgetBareContext, useWidgetSize } from "../context/widgetContexts";
import { getWidgetCategory, getWidgetDefinition } from "../model/registry";
import type { WidgetSize } from "../model/sizes";

const SIDE_PADDING: Readonly<Record<WidgetSize, number>> = { square: 16, wide: 16, tall: 20, large: 20, full: 16 };

export interface WidgetShellProps {
  widgetType: string;
  title?: string;
  className?: string;
  contentClassName?: string;
  children?: ReactNode;
}

export function WidgetShell({ widgetType, title, className, contentClassName, children }: WidgetShellProps) {
  const bare = useContext(WidgetBareContext);
  const size = useWidgetSize();
  const definition = getWidgetDefinition(widgetType);
  const category = definition ? getWidgetCategory(definition.category) : undefined;
  const heading = title ?? definition?.title ?? widgetType;
  const padding = SIDE_PADDING[size] ?? SIDE_PADDING.square;

  if (bare) {
    return (
      <div data-widget-type={widgetType} className={cn("flex h-full min-h-0 flex-col", contentClassName)}>
        {children}
      </div>
    );
  }

  return (
    <section
      data-widget-type={widgetType}
      className={cn("flex h-full min-h-0 flex-col overflow-hidden border border-border bg-card", className)}
      style={{ borderRadius: 20 }}
    >
      <header style={{ padding: `14px ${padding}px 10px` }}>
        {category ? (
          <div className="font-semibold uppercase" style={{ fontSize: 10, letterSpacing: "0.08em", color: category.color }}>
            {category.label}
          </div>
        ) : null}
        <h3 className="truncate font-medium text-[13px] lg:text-[15px]" title={heading}>
          {heading}
        </h3>
      </header>
      <div className="bg-border" style={{ height: 1 }} />
      <div className={cn("flex min-h-0 flex-1 flex-col overflow-hidden", contentClassName)} style={{ padding: `12px ${padding}px` }}>
        {children}
      </div>
    </section>
  );
}
