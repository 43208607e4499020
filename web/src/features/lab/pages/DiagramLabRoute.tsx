// /lab/diagram: the lighting and set diagram page, for a signed-in application administrator
// while the remote flag "diagram-lab" is on; anyone else meets the not-found page.
import { lazy, Suspense } from "react";

import NotFound from "@/components/screens/NotFound";
import { useIsAppAdmin } from "@/lib/access/useIsAppAdmin";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useFeatureFlag } from "@/lib/flags/featureFlags";
import { DIAGRAM_LAB_FLAG, isFlagOnByPolicy } from "@/lib/flags/flagPolicy";

const DiagramLabPage = lazy(() => import("@/features/diagrams/pages/DiagramLabPage"));

function DiagramLoading() {
  return (
    <div
      role="status"
      aria-label="Loading"
      className="flex h-dvh w-full items-center justify-center"
      style={{ background: "var(--bg-app)" }}
    >
      <span
        className="animate-spin rounded-full"
        style={{ width: 24, height: 24, border: "2px solid hsl(var(--primary))", borderTopColor: "transparent" }}
      />
    </div>
  );
}

export function DiagramLabRoute() {
  const { user, loading } = useAuth();
  const { isAdmin, isLoading } = useIsAppAdmin();
  const flag = useFeatureFlag(DIAGRAM_LAB_FLAG);
  if (loading || isLoading) return <DiagramLoading />;
  if (!user || !isAdmin || !isFlagOnByPolicy(DIAGRAM_LAB_FLAG, flag)) return <NotFound />;
  return (
    <Suspense fallback={<DiagramLoading />}>
      <DiagramLabPage />
    </Suspense>
  );
}
