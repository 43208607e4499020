// The classic chart frame on the chart library: a configuration of series (label, icon, colour per
// theme) written as custom properties for the chart's parts, and the tooltip and legend panels.
import { createContext, useContext, useId, type ComponentProps, type ComponentType, type CSSProperties, type ReactNode } from "react";
import * as Recharts from "recharts";

import { cn } from "@/lib/util/cn";

const THEMES = { light: "", dark: ".dark" } as const;
type ThemeName = keyof typeof THEMES;

export type ChartConfig = Record<
  string,
  { label?: ReactNode; icon?: ComponentType } & ({ color?: string; theme?: never } | { color?: never; theme: Record<ThemeName, string> })
>;

const ChartContext = createContext<{ config: ChartConfig } | null>(null);

export function useChart() {
  const value = useContext(ChartContext);
  if (!value) throw new Error("useChart must be used within a <ChartContainer />");
  return value;
}

export function ChartStyle({ id, config }: { id: string; config: ChartConfig }) {
  const coloured = Object.entries(config).filter(([, entry]) => entry.theme || entry.color);
  if (!coloured.length) return null;
  const css = (Object.entries(THEMES) as [ThemeName, string][])
    .map(([theme, prefix]) => {
      const lines = coloured
        .map(([key, entry]) => {
          const colour = entry.theme?.[theme] ?? entry.color;
          return colour ? `  --color-${key}: ${colour};` : null;
        })
        .filter(Boolean)
        .join("\n");
      return `${prefix} [data-chart=${id}] {\n${lines}\n}`;
    })
    .join("\n");
  return <style dangerouslySetInnerHTML={{ __html: css }} />;
}

export function ChartContainer({
  id,
  className,
  children,
  config,
  ...props
}: ComponentProps<"div"> & { config: ChartConfig; children: ComponentProps<typeof Recharts.ResponsiveContainer>["children"] }) {
  const unique = useId();
  const chartId = `chart-${id ?? unique.replace(/:/g, "")}`;
  return (
    <ChartContext.Provider value={{ config }}>
      <div
        data-chart={chartId}
        className={cn(
          "flex aspect-video justify-center text-xs [&_.recharts-cartesian-axis-tick_text]:fill-muted-foreground",
          "[&_.recharts-cartesian-grid_line]:stroke-border/50 [&_.recharts-curve.recharts-tooltip-cursor]:stroke-border",
          "[&_.recharts-dot[stroke='#fff']]:stroke-transparent [&_.recharts-layer]:outline-none [&_.recharts-reference-line_[stroke='#ccc']]:stroke-border",
          "[&_.recharts-sector[stroke='#fff']]:stroke-transparent [&_.recharts-sector]:outline-none [&_.recharts-surface]:outline-none",
          className,
        )}
        {...props}
      >
        <ChartStyle id={chartId} config={config} />
        <Recharts.ResponsiveContainer>{children}</Recharts.ResponsiveContainer>
      </div>
    </ChartContext.Provider>
  );
}
ChartContainer.displayName = "ChartContainer";

export const ChartTooltip = Recharts.Tooltip;

/** One item of the chart library's tooltip or legend payload, as far as the panels read it. */
export interface ChartPayloadItem {
  name?: string | number;
  dataKey?: string | number;
  value?: number | string;
  color?: string;
  payload?: Record<string, unknown> & { fill?: string };
}

// The configuration key of an item: its own text under the key, else its inner payload's, else the key.
export function entryOf(config: ChartConfig, item: unknown, key: string) {
  if (typeof item !== "object" || item === null) return undefined;
  const record = item as Record<string, unknown>;
  const inner = typeof record.payload === "object" && record.payload !== null ? (record.payload as Record<string, unknown>) : undefined;
  let configKey = key;
  if (typeof record[key] === "string") configKey = record[key] as string;
  else if (inner && typeof inner[key] === "string") configKey = inner[key] as string;
  return configKey in config ? config[configKey] : config[key];
}

export interface ChartTooltipContentProps {
  active?: boolean;
  payload?: ChartPayloadItem[];
  indicator?: "dot" | "line" | "dashed";
  hideLabel?: boolean;
  hideIndicator?: boolean;
  label?: ReactNode;
  labelFormatter?: (label: ReactNode, payload: ChartPayloadItem[]) => ReactNode;
  labelClassName?: string;
  formatter?: (value: number | string, name: string | number, item: ChartPayloadItem, index: number, payload: unknown) => ReactNode;
  color?: string;
  nameKey?: string;
  labelKey?: string;
  className?: string;
}

export function ChartTooltipContent({
  active,
  payload,
  indicator = "dot",
  hideLabel = false,
  hideIndicator = false,
  label,
  labelFormatter,
  labelClassName,
  formatter,
  color,
  nameKey,
  labelKey,
  className,
}: ChartTooltipContentProps) {
  const { config } = useChart();
  if (!active || !payload?.length) return null;

  const first = payload[0]!;
  const key = labelKey ?? String(first.dataKey ?? first.name ?? "value");
  const firstEntry = entryOf(config, first, key);
  const text = !labelKey && typeof label === "string" ? (config[label]?.label ?? label) : firstEntry?.label;
  const labelNode = hideLabel || !text ? null : labelFormatter ? labelFormatter(text, payload) : text;
  const nested = payload.length === 1 && indicator !== "dot";
  const heading = labelNode ? <div className={cn("font-medium", labelClassName)}>{labelNode}</div> : null;

  return (
    <div
      className={cn(
        "grid min-w-[8rem] items-start gap-1.5 rounded-lg border border-border/50 bg-background px-2.5 py-1.5 text-xs shadow-xl",
        className,
      )}
    >
      {nested ? null : heading}
      <div className="grid gap-1.5">
        {payload.map((item, index) => {
          const itemKey = nameKey ?? String(item.name ?? item.dataKey ?? "value");
          const entry = entryOf(config, item, itemKey);
          const indicatorColour = color ?? item.payload?.fill ?? item.color;
          if (formatter && item.value !== undefined && item.name !== undefined) {
            return (
              <div key={String(item.dataKey ?? index)} className="flex w-full flex-wrap items-stretch gap-2">
                {formatter(item.value, item.name, item, index, item.payload)}
              </div>
            );
          }
          const EntryIcon = entry?.icon;
          return (
            <div
              key={String(item.dataKey ?? index)}
              className={cn("flex w-full flex-wrap items-stretch gap-2", indicator === "dot" && "items-center")}
            >
              {EntryIcon ? (
                <EntryIcon />
              ) : hideIndicator ? null : (
                <div
                  data-indicator={indicator}
                  className={cn(
                    "shrink-0 rounded-[2px]",
                    indicator === "dot" && "h-2.5 w-2.5",
                    indicator === "line" && "w-1",
                    indicator === "dashed" && "w-0 border-[1.5px] border-dashed bg-transparent",
                    nested && indicator === "dashed" && "my-0.5",
                  )}
                  style={
                    { background: indicator === "dashed" ? undefined : indicatorColour, borderColor: indicatorColour } as CSSProperties
                  }
                />
              )}
              <div className={cn("flex flex-1 justify-between leading-none", nested ? "items-end" : "items-center")}>
                <div className="grid gap-1.5">
                  {nested ? heading : null}
                  <span className="text-muted-foreground">{entry?.label ?? item.name}</span>
                </div>
                {item.value !== undefined && item.value !== null && item.value !== 0 ? (
                  <span className="font-mono font-medium tabular-nums text-foreground">{item.value.toLocaleString()}</span>
                ) : null}
              </div>
            </div>
          );
        })}
      </div>
    </div>
  );
}
ChartTooltipContent.displayName = "ChartTooltipContent";

export const ChartLegend = Recharts.Legend;

export function ChartLegendContent({
  payload,
  verticalAlign = "bottom",
  hideIcon = false,
  nameKey,
  className,
}: {
  payload?: ChartPayloadItem[];
  verticalAlign?: "top" | "bottom" | "middle";
  hideIcon?: boolean;
  nameKey?: string;
  className?: string;
}) {
  const { config } = useChart();
  if (!payload?.length) return null;
  return (
    <div className={cn("flex items-center justify-center gap-4", verticalAlign === "top" ? "pb-3" : "pt-3", className)}>
      {payload.map((item) => {
        const entry = entryOf(config, item, nameKey ?? String(item.dataKey ?? "value"));
        const EntryIcon = entry?.icon;
        return (
          <div key={String(item.value ?? item.dataKey)} className="flex items-center gap-1.5">
            {EntryIcon && !hideIcon ? (
              <EntryIcon />
            ) : (
              <div className="h-2 w-2 shrink-0 rounded-[2px]" style={{ backgroundColor: item.color }} />
            )}
            {entry?.label}
          </div>
        );
      })}
    </div>
  );
}
ChartLegendContent.displayName = "ChartLegendContent";
