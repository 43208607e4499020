// The users list's pager: "Page n of m" between previous and next.
import ChevronLeft from "lucide-react/icons/chevron-left";
import ChevronRight from "lucide-react/icons/chevron-right";

import { Button } from "@/components/primitives/Button";

export function UsersPager({
  page,
  totalPages,
  busy,
  onPage,
}: {
  page: number;
  totalPages: number;
  busy: boolean;
  onPage: (page: number) => void;
}) {
  return (
    <div className="flex items-center justify-end gap-2" aria-busy={busy} style={{ opacity: busy ? 0.5 : 1 }}>
      <Button variant="ghost" size="sm" aria-label="Previous page" disabled={page <= 1} onClick={() => onPage(page - 1)}>
        <ChevronLeft size={16} />
      </Button>
      <span className="text-sm" style={{ color: "var(--text-sec)" }}>
        Page {page} of {totalPages}
      </span>
      <Button variant="ghost" size="sm" aria-label="Next page" disabled={page >= totalPages} onClick={() => onPage(page + 1)}>
        <ChevronRight size={16} />
      </Button>
    </div>
  );
}
