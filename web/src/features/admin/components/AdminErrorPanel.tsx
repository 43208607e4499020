// The body of a console page whose main query failed: who may not look, or what failed, and a
// retry.
import RefreshCw from "lucide-react/icons/refresh-cw";
import ShieldX from "lucide-react/icons/shield-x";
import TriangleAlert from "lucide-react/icons/triangle-alert";

import { Button } from "@/components/primitives/Button";
import { accentTint } from "../model/accentTint";
import { AdminActionError } from "../model/adminActionError";
import { AdminCard } from "./AdminCard";

function panelCopy(error: unknown) {
  if (error instanceof AdminActionError && error.status === 403) {
    return {
      refused: true,
      heading: "You're not signed in as an admin",
      text: "You're signed in, but this account doesn't have admin access. Sign in with your admin account to view the console.",
    };
  }
  if (error instanceof AdminActionError && error.status === 401) {
    return {
      refused: true,
      heading: "You're not signed in as an admin",
      text: "Your session isn't authenticated, it may have expired. Sign in again with your admin account, then retry.",
    };
  }
  return {
    refused: false,
    heading: "Couldn't load this data",
    text: "Something went wrong reaching the admin service. Check your connection and retry.",
  };
}

export interface AdminErrorPanelProps {
  error: unknown;
  onRetry: () => void;
  isRetrying?: boolean;
}

export function AdminErrorPanel({ error, onRetry, isRetrying = false }: AdminErrorPanelProps) {
  const copy = panelCopy(error);
  const Glyph = copy.refused ? ShieldX : TriangleAlert;
  return (
    <AdminCard className="flex flex-col items-center gap-3 py-12 text-center">
      <span
        className="inline-flex h-10 w-10 items-center justify-center rounded-lg"
        style={accentTint(copy.refused ? "warning" : "danger")}
      >
        <Glyph size={20} aria-hidden />
      </span>
      <h2 className="text-base font-semibold" style={{ color: "var(--text-pri)" }}>
        {copy.heading}
      </h2>
      <p className="max-w-md text-sm" style={{ color: "var(--text-sec)" }}>
        {copy.text}
      </p>
      <Button
        variant="secondary"
        size="sm"
        disabled={isRetrying}
        onClick={onRetry}
        leadingIcon={<RefreshCw size={14} className={isRetrying ? "animate-spin" : undefined} />}
      >
        Retry
      </Button>
    </AdminCard>
  );
}
