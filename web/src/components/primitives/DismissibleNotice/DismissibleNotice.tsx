// A status notice the user can dismiss; it slides and fades out instead of vanishing.
import { AnimatePresence, motion } from "motion/react";
import type { CSSProperties, ReactNode } from "react";

import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";
import { cn } from "@/lib/util/cn";
import { EASE_STANDARD } from "@/lib/appearance/motion";
import { Icon } from "../../icons/Icon";

export interface DismissibleNoticeProps {
  open: boolean;
  title?: ReactNode;
  children?: ReactNode;
  onDismiss: () => void;
  dismissLabel?: string;
  className?: string;
  style?: CSSProperties;
  "data-testid"?: string;
}

export function DismissibleNotice({
  open,
  title,
  children,
  onDismiss,
  dismissLabel = "Dismiss",
  className,
  style,
  ...rest
}: DismissibleNoticeProps) {
  const reduced = useReducedMotionPreference();
  const hidden = reduced ? { opacity: 0 } : { opacity: 0, y: -4 };
  return (
    <AnimatePresence initial={false}>
      {open && (
        <motion.div
          role="status"
          data-testid={rest["data-testid"]}
          initial={hidden}
          animate={{ opacity: 1, y: 0 }}
          exit={hidden}
          transition={reduced ? { duration: 0 } : { duration: 0.2, ease: EASE_STANDARD }}
          className={cn("flex items-start", className)}
          style={{
            gap: 10,
            padding: 14,
            background: "hsl(var(--card))",
            border: "1px solid var(--border-sub, var(--border))",
            borderRadius: "var(--radius-card, 16px)",
            color: "var(--text-pri)",
            ...style,
          }}
        >
          <div className="min-w-0 flex-1">
            {title && <div style={{ fontSize: 13, fontWeight: 600, letterSpacing: "0.005em", marginBottom: 3 }}>{title}</div>}
            <div style={{ fontSize: 13, lineHeight: 1.45, color: "var(--text-sec)" }}>{children}</div>
          </div>
          <button
            type="button"
            aria-label={dismissLabel}
            onClick={onDismiss}
            className="inline-flex shrink-0 items-center justify-center rounded-full border-0 bg-transparent"
            style={{ width: 32, height: 32, margin: "-6px -6px -6px 0", color: "var(--text-ter)" }}
          >
            <Icon name="x" size="md" />
          </button>
        </motion.div>
      )}
    </AnimatePresence>
  );
}
