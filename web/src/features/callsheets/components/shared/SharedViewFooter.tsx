// The foot of the published view: the production company's logo and name, or the product's mark.
import { Logo } from "@/components/icons/Logo";

import type { SharedBranding } from "../../model/sharedView";

export function SharedViewFooter({ branding }: { branding: SharedBranding | null }) {
  if (branding?.logo_url) {
    return (
      <footer className="flex flex-col items-center gap-1 py-6 text-xs text-[var(--text-sec)]">
        <img src={branding.logo_url} alt={branding.name || "Company logo"} style={{ height: 32, maxWidth: 180, objectFit: "contain" }} />
        {branding.name ? <span>{branding.name}</span> : null}
      </footer>
    );
  }
  return (
    <footer className="flex flex-col items-center gap-1 py-6 text-[var(--text-ter)]">
      <span className="text-[10px]">Powered by</span>
      <Logo variant="icon-text" className="h-4 w-auto" />
    </footer>
  );
}
