// The footer band of a public share page: when the page was last updated, then the brand's logo
// and name for a custom branding, else the product's own line and a sign-up link.
import { Link } from "react-router-dom";

import { cn } from "@/lib/util/cn";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { formatLastUpdated, hasCustomBranding, type PageBranding } from "../model/brandUtils";

export interface SharedPageFooterProps {
  lastUpdatedIso?: string | null;
  branding?: PageBranding | null;
  maxWidth?: string;
}

export function SharedPageFooter({ lastUpdatedIso, branding, maxWidth = "max-w-6xl" }: SharedPageFooterProps) {
  const updated = formatLastUpdated(lastUpdatedIso, undefined, useTimeFormat());
  const custom = hasCustomBranding(branding);
  return (
    <footer className="border-t px-6 py-6 text-xs" style={{ borderColor: "var(--border)", color: "var(--text-ter)" }}>
      <div className={cn("mx-auto flex w-full flex-wrap items-center justify-between gap-3", maxWidth)}>
        {updated ? <span>Last updated {updated}</span> : <span />}
        {custom ? (
          <span className="flex items-center gap-2">
            {branding?.logo_url ? (
              <img src={branding.logo_url} alt="" style={{ maxWidth: 140, maxHeight: 20, objectFit: "contain" }} />
            ) : null}
            {branding?.name ? <span>{branding.name}</span> : null}
          </span>
        ) : (
          <span className="flex items-center gap-2">
            <span>Made with Reelmark</span>
            <Link
              to="/signin"
              className="rounded px-2 py-0.5 font-medium no-underline"
              style={{ background: "var(--accent, var(--color-teal-9))", color: "var(--accent-contrast, #fff)" }}
            >
              Start for free
            </Link>
          </span>
        )}
      </div>
    </footer>
  );
}
