// The look the overview's charts share: a dashed grid in the border colour, small muted axis
// ticks without lines, and a tooltip on the popover colours.
export const CHART_GRID = { strokeDasharray: "3 3", stroke: "hsl(var(--border))", vertical: false } as const;

export const CHART_AXIS = {
  tick: { fontSize: 9, fill: "hsl(var(--muted-foreground))" },
  axisLine: false,
  tickLine: false,
} as const;

export const CHART_TOOLTIP = {
  contentStyle: {
    background: "hsl(var(--popover))",
    color: "hsl(var(--popover-foreground))",
    border: "1px solid hsl(var(--border))",
    borderRadius: 8,
    fontSize: 11,
  },
  cursor: { fill: "hsl(var(--muted) / 0.4)" },
} as const;

export const SHOT_GREEN = "#16a34a";
