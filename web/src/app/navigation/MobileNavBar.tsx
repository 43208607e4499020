// The phone's floating navigation bar: the primary destinations and a "More" menu for the rest.
import { motion } from "motion/react";
import { useEffect, useState, type ButtonHTMLAttributes, type Ref } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { triggerHaptic } from "@/lib/native/haptics";
import { useReducedMotionPreference } from "@/lib/appearance/reducedMotion";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";
import { isMobileNavItemActive, type MobileNavItem } from "./mobileNav";

type NavSlotProps = ButtonHTMLAttributes<HTMLButtonElement> & {
  item: Pick<MobileNavItem, "label" | "icon">;
  active: boolean;
  ref?: Ref<HTMLButtonElement>;
};

const PILL_SPRING = { type: "spring", duration: 0.45, bounce: 0.16 } as const;
const BAR_SPRING = { type: "spring", stiffness: 520, damping: 38, mass: 0.7 } as const;

function NavSlot({ item, active, style, ...rest }: NavSlotProps) {
  const reduced = useReducedMotionPreference();
  return (
    <button
      type="button"
      aria-current={active ? "page" : undefined}
      {...rest}
      className="relative flex flex-col items-center justify-center"
      style={{ minWidth: 50, minHeight: 48, color: active ? "var(--accent)" : "var(--text-sec)", borderRadius: 16, ...style }}
    >
      {active ? (
        <motion.span
          aria-hidden
          layoutId="mobile-nav-pill"
          transition={reduced ? { duration: 0 } : PILL_SPRING}
          style={{ position: "absolute", inset: 0, borderRadius: 16, background: "color-mix(in srgb, var(--accent) 16%, transparent)" }}
        />
      ) : null}
      <span className="relative inline-flex items-center justify-center" style={{ width: 40, height: 26 }}>
        <Icon name={item.icon} size="xl" />
      </span>
      <span
        className="relative"
        style={{
          fontSize: 9,
          lineHeight: "11px",
          fontWeight: 500,
          maxHeight: 22,
          overflow: "hidden",
          display: "-webkit-box",
          WebkitLineClamp: 2,
          WebkitBoxOrient: "vertical",
        }}
      >
        {item.label}
      </span>
    </button>
  );
}

export function MobileNavBar({
  primary,
  overflow,
  hidden,
}: {
  primary: readonly MobileNavItem[];
  overflow: readonly MobileNavItem[];
  hidden: boolean;
}) {
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const openSettings = useOpenProjectSettings(useShellScope().projectId);
  const [moreOpen, setMoreOpen] = useState(false);
  useEffect(() => setMoreOpen(false), [pathname, search]);
  const activeItem = [...primary, ...overflow].find((item) => isMobileNavItemActive(item, pathname, search));
  const choose = (item: MobileNavItem) => {
    triggerHaptic("light");
    setMoreOpen(false);
    if (item.action === "project-settings") {
      openSettings();
      return;
    }
    if (item.href) navigate(item.href);
  };
  const slots = primary.length + (overflow.length > 0 ? 1 : 0);
  const reduced = useReducedMotionPreference();
  return (
    <motion.nav
      aria-label="Primary"
      data-testid="mobile-nav-bar"
      className="flex items-center justify-around"
      initial={false}
      animate={{ x: "-50%", y: hidden ? 24 : 0, opacity: hidden ? 0 : 1 }}
      transition={reduced ? { duration: 0 } : BAR_SPRING}
      style={{
        position: "fixed",
        left: "50%",
        bottom: "calc(env(safe-area-inset-bottom) + 8px)",
        pointerEvents: hidden ? "none" : undefined,
        width: slots >= 7 ? "calc(100vw - 12px)" : undefined,
        maxWidth: "calc(100vw - 12px)",
        borderRadius: 26,
        padding: 6,
        background: "color-mix(in srgb, var(--color-popover) 68%, transparent)",
        backdropFilter: "blur(24px) saturate(1.7)",
        WebkitBackdropFilter: "blur(24px) saturate(1.7)",
        border: "1px solid color-mix(in srgb, var(--border-elevated) 80%, transparent)",
        boxShadow: "0 8px 28px rgba(0,0,0,0.18)",
      }}
    >
      {primary.map((item) => (
        <NavSlot key={item.id} item={item} active={activeItem?.id === item.id} onClick={() => choose(item)} />
      ))}
      {overflow.length > 0 ? (
        <Popover open={moreOpen} onOpenChange={setMoreOpen}>
          <PopoverTrigger asChild>
            <NavSlot
              aria-label={`More (${overflow.length})`}
              item={{ label: "More", icon: "grip" }}
              active={activeItem !== undefined && overflow.includes(activeItem)}
            />
          </PopoverTrigger>
          <PopoverContent side="top" align="end" style={{ minWidth: 220, maxHeight: "60vh", overflowY: "auto" }}>
            {overflow.map((item) => (
              <button
                key={item.id}
                type="button"
                onClick={() => choose(item)}
                className="flex w-full items-center"
                style={{
                  gap: 10,
                  padding: "8px 10px",
                  fontSize: 14,
                  color: activeItem?.id === item.id ? "var(--accent)" : "var(--text-pri)",
                }}
              >
                <Icon name={item.icon} size="lg" />
                {item.label}
              </button>
            ))}
          </PopoverContent>
        </Popover>
      ) : null}
    </motion.nav>
  );
}
