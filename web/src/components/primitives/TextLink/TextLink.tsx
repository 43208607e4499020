// The inline text link; `external` opens the address in a new browsing context.
import { forwardRef, type AnchorHTMLAttributes } from "react";

import { cn } from "@/lib/util/cn";

export interface TextLinkProps extends AnchorHTMLAttributes<HTMLAnchorElement> {
  external?: boolean;
}

export const TextLink = forwardRef<HTMLAnchorElement, TextLinkProps>(function TextLink({ external = false, className, ...anchor }, ref) {
  return (
    <a
      ref={ref}
      {...anchor}
      {...(external ? { target: "_blank", rel: "noopener noreferrer" } : {})}
      className={cn(
        "cursor-pointer font-medium text-[var(--text-link)] underline decoration-1 underline-offset-2 transition-colors duration-[120ms] ease-[ease] hover:text-[var(--color-teal-12)]",
        className,
      )}
    />
  );
});
TextLink.displayName = "TextLink";
