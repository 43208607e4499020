// The header band of a public share page: the document type as an overline, the title and an
// optional subtitle, centred within the page's width.
import { cn } from "@/lib/util/cn";

export interface SharedPageHeaderProps {
  title: string;
  documentType: string;
  subtitle?: string;
  accentColor?: string | null;
  maxWidth?: string;
}

export function SharedPageHeader({ title, documentType, subtitle, accentColor, maxWidth = "max-w-6xl" }: SharedPageHeaderProps) {
  return (
    <header className="border-b px-6 py-8" style={{ borderColor: "var(--border)" }}>
      <div className={cn("mx-auto w-full", maxWidth)}>
        <p className="m-0 text-xs font-semibold uppercase tracking-wider" style={{ color: accentColor || "var(--text-ter)" }}>
          {documentType}
        </p>
        <h1 className="m-0 mt-1 text-2xl font-semibold">{title}</h1>
        {subtitle ? (
          <p className="m-0 mt-1 text-sm" style={{ color: "var(--text-sec)" }}>
            {subtitle}
          </p>
        ) : null}
      </div>
    </header>
  );
}
