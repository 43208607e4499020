// One access switch per visible project page.
import { useVisibleProjectPages } from "@/components/frame/projectPages";
import { pageLevel, type PageAccess, type PagePermissions } from "../model/access";
import { PageAccessSwitch } from "./PageAccessSwitch";

export function PageAccessList({
  permissions,
  onChange,
}: {
  permissions: PagePermissions | null;
  onChange: (key: string, level: PageAccess) => void;
}) {
  const visiblePages = useVisibleProjectPages();
  return (
    <div className="flex flex-col" style={{ width: 283, gap: 4, padding: 4 }}>
      {visiblePages.map((page) => (
        <div key={page.id} className="flex items-center justify-between" style={{ gap: 8 }}>
          <span style={{ fontSize: 13, color: "var(--text-pri)" }}>{page.label}</span>
          <PageAccessSwitch
            label={page.label}
            value={pageLevel(permissions ?? {}, page.permKey)}
            onChange={(level) => onChange(page.permKey, level)}
          />
        </div>
      ))}
    </div>
  );
}
