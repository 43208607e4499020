// Tabs in two looks: an underline under the active tab, or segments with a pill that slides to
// the active one. Keyboard moves (arrows, Home, End) come from the primitive library.
import { motion } from "motion/react";
import * as TabsPrimitive from "radix-ui/tabs";
import {
  createContext,
  forwardRef,
  useCallback,
  useContext,
  useId,
  useState,
  type ComponentPropsWithoutRef,
  type CSSProperties,
  type ReactNode,
} from "react";

import { cn } from "@/lib/util/cn";

export type TabsVariant = "underline" | "segmented";

interface TabsContextValue {
  variant: TabsVariant;
  instanceId: string;
  value: string | undefined;
}

const TabsContext = createContext<TabsContextValue>({ variant: "underline", instanceId: "", value: undefined });

const SEGMENT_EASE = [0.32, 0.72, 0, 1] as const;

export interface TabsProps extends Omit<ComponentPropsWithoutRef<typeof TabsPrimitive.Root>, "value" | "defaultValue" | "onValueChange"> {
  variant?: TabsVariant;
  value?: string;
  defaultValue?: string;
  onValueChange?: (value: string) => void;
}

export const Tabs = forwardRef<HTMLDivElement, TabsProps>(function Tabs(
  { variant = "underline", value, defaultValue, onValueChange, ...rest },
  ref,
) {
  const instanceId = useId();
  const [own, setOwn] = useState(defaultValue);
  const controlled = value !== undefined;
  const current = controlled ? value : own;
  const change = useCallback(
    (next: string) => {
      if (!controlled) setOwn(next);
      onValueChange?.(next);
    },
    [controlled, onValueChange],
  );
  return (
    <TabsContext.Provider value={{ variant, instanceId, value: current }}>
      <TabsPrimitive.Root ref={ref} data-tabs-variant={variant} value={current ?? ""} onValueChange={change} {...rest} />
    </TabsContext.Provider>
  );
});

export const TabsList = forwardRef<HTMLDivElement, ComponentPropsWithoutRef<typeof TabsPrimitive.List>>(function TabsList(
  { className, style, ...rest },
  ref,
) {
  const { variant } = useContext(TabsContext);
  const look: CSSProperties =
    variant === "segmented"
      ? {
          gap: 2,
          padding: 2,
          height: 32,
          background: "var(--bg-hover)",
          border: "1px solid var(--border-sub)",
          borderRadius: "var(--radius-md)",
        }
      : { gap: 2 };
  return (
    <TabsPrimitive.List
      ref={ref}
      data-tabs-variant={variant}
      className={cn("relative inline-flex items-center", className)}
      style={{ ...look, ...style }}
      {...rest}
    />
  );
});

export interface TabsTriggerProps extends ComponentPropsWithoutRef<typeof TabsPrimitive.Trigger> {
  icon?: ReactNode;
}

const UNDERLINE_TAB: CSSProperties = {
  background: "none",
  border: "none",
  font: "inherit",
  fontSize: 14,
  letterSpacing: "0.007em",
  lineHeight: "20px",
  fontWeight: 500,
  padding: "8px 12px",
  transition: "color 150ms ease-out",
};

const SEGMENTED_TAB: CSSProperties = {
  gap: 6,
  height: 28,
  padding: "0 10px",
  background: "transparent",
  border: "none",
  fontSize: 13,
  letterSpacing: "0.011em",
  fontWeight: 500,
  lineHeight: 1,
  borderRadius: "var(--radius-sm)",
  transition: "color 200ms cubic-bezier(0.32,0.72,0,1)",
};

export const TabsTrigger = forwardRef<HTMLButtonElement, TabsTriggerProps>(function TabsTrigger(
  { value, icon, disabled, className, style, children, ...rest },
  ref,
) {
  const { variant, instanceId, value: current } = useContext(TabsContext);
  const active = value === current;
  const segmented = variant === "segmented";
  const label = (
    <>
      {icon && (
        <span aria-hidden className="inline-flex shrink-0 items-center justify-center" style={{ width: 14, height: 14 }}>
          {icon}
        </span>
      )}
      <span className="relative">{children}</span>
    </>
  );
  return (
    <TabsPrimitive.Trigger
      ref={ref}
      value={value}
      disabled={disabled}
      className={cn("relative inline-flex items-center", !segmented && "gap-1.5", disabled && "cursor-not-allowed opacity-50", className)}
      style={{ ...(segmented ? SEGMENTED_TAB : UNDERLINE_TAB), ...style }}
      {...rest}
    >
      {segmented && active && (
        <motion.span
          aria-hidden
          layoutId={`rk-tabs-segmented-${instanceId}`}
          transition={{ duration: 0.2, ease: SEGMENT_EASE }}
          className="absolute inset-0"
          style={{
            background: "var(--bg-active)",
            borderRadius: "var(--radius-sm)",
            boxShadow: "0 1px 2px color-mix(in srgb, #000 20%, transparent)",
          }}
        />
      )}
      {segmented ? <span className="relative inline-flex items-center gap-1.5">{label}</span> : label}
      {!segmented && <span aria-hidden className="rk-tabs-underline" />}
    </TabsPrimitive.Trigger>
  );
});

export const TabsContent = TabsPrimitive.Content;
