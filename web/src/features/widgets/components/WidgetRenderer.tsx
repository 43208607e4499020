// Draws one widget block inside the contexts a widget reads. A registered widget without a panel
// of its own draws its empty state.
import { useMemo, type ComponentType } from "react";

import {
  WidgetBareContext,
  WidgetConfigContext,
  WidgetEditModeContext,
  WidgetIdentityContext,
  WidgetSizeContext,
  type WidgetConfig,
} from "../context/widgetContexts";
import { getWidgetDefinition, resolveWidgetType } from "../model/registry";
import type { WidgetSize } from "../model/sizes";
import { WidgetErrorBoundary } from "./WidgetErrorBoundary";
import { WidgetShell } from "./WidgetShell";
import { WidgetEmptyState } from "./WidgetStates";
import { WIDGET_COMPONENTS, type WidgetProps } from "./widgetComponents";

function widgetWithoutData(type: string): ComponentType<WidgetProps> {
  function EmptyWidget() {
    return (
      <WidgetShell widgetType={type}>
        <WidgetEmptyState />
      </WidgetShell>
    );
  }
  EmptyWidget.displayName = `EmptyWidget(${type})`;
  return EmptyWidget;
}

const EMPTY_WIDGETS = new Map<string, ComponentType<WidgetProps>>();
function widgetComponent(type: string): ComponentType<WidgetProps> | undefined {
  const definition = getWidgetDefinition(type);
  if (!definition || definition.hidden) return undefined;
  const own = WIDGET_COMPONENTS.get(definition.widget_type);
  if (own) return own;
  let component = EMPTY_WIDGETS.get(definition.widget_type);
  if (!component) {
    component = widgetWithoutData(definition.widget_type);
    EMPTY_WIDGETS.set(definition.widget_type, component);
  }
  return component;
}

/** Widget settings kept in the block's text; anything that is not a JSON object reads as none. */
export function parseWidgetConfig(text: string | null | undefined): WidgetConfig {
  if (!text) return {};
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as WidgetConfig) : {};
  } catch {
    return {};
  }
}

export interface WidgetRendererProps {
  widgetType: string;
  projectId: string;
  bare?: boolean;
  size?: WidgetSize;
  isEditMode?: boolean;
  contentHtml?: string | null;
  onUpdateContentHtml?: (text: string) => void;
}

export function WidgetRenderer({
  widgetType,
  projectId,
  bare = false,
  size = "square",
  isEditMode = false,
  contentHtml,
  onUpdateContentHtml,
}: WidgetRendererProps) {
  const type = resolveWidgetType(widgetType);
  const Widget = widgetComponent(type);
  const configValue = useMemo(() => {
    const config = parseWidgetConfig(contentHtml);
    return { config, updateConfig: (partial: WidgetConfig) => onUpdateContentHtml?.(JSON.stringify({ ...config, ...partial })) };
  }, [contentHtml, onUpdateContentHtml]);
  const identity = useMemo(() => ({ widgetType: type, projectId }), [type, projectId]);

  if (getWidgetDefinition(type)?.hidden) return null;
  if (!Widget) {
    return (
      <div className="flex h-full flex-col rounded-2xl border border-border bg-card p-6">
        <div className="font-semibold uppercase text-muted-foreground" style={{ fontSize: 10, letterSpacing: "0.08em" }}>
          {widgetType}
        </div>
        <p className="mt-2 text-[12px] text-muted-foreground">Unknown widget type</p>
      </div>
    );
  }
  return (
    <WidgetSizeContext.Provider value={size}>
      <WidgetBareContext.Provider value={bare}>
        <WidgetEditModeContext.Provider value={isEditMode}>
          <WidgetConfigContext.Provider value={configValue}>
            <WidgetIdentityContext.Provider value={identity}>
              <WidgetErrorBoundary widgetType={type}>
                <Widget projectId={projectId} />
              </WidgetErrorBoundary>
            </WidgetIdentityContext.Provider>
          </WidgetConfigContext.Provider>
        </WidgetEditModeContext.Provider>
      </WidgetBareContext.Provider>
    </WidgetSizeContext.Provider>
  );
}
