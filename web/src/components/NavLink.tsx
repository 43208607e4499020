// The router's navigation link with classes for its active and pending states.
import type { ComponentProps } from "react";
import { NavLink as RouterNavLink } from "react-router-dom";

import { triggerHaptic } from "@/lib/native/haptics";
import { cn } from "@/lib/util/cn";

export type NavLinkProps = Omit<ComponentProps<typeof RouterNavLink>, "className"> & {
  className?: string;
  activeClassName?: string;
  pendingClassName?: string;
};

export function NavLink({ className, activeClassName, pendingClassName, onClick, ...props }: NavLinkProps) {
  return (
    <RouterNavLink
      className={({ isActive, isPending }) => cn(className, isActive && activeClassName, isPending && pendingClassName)}
      onClick={(event) => {
        triggerHaptic("light");
        onClick?.(event);
      }}
      {...props}
    />
  );
}
NavLink.displayName = "NavLink";
