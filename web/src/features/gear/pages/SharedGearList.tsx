// The public page of a gear link (/share/gear/:token): the link's frozen gear list under the
// project's brand, by department and owner, readable without signing in.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";
import { useParams } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { SharedPageFooter } from "@/features/branding/components/SharedPageFooter";
import { SharedPageHeader } from "@/features/branding/components/SharedPageHeader";
import { useWarmTheme } from "@/features/branding/components/useWarmTheme";
import { loadBrandFont } from "@/features/branding/model/brandUtils";
import { ShareVersionBanner } from "@/features/collaboration/share/components/ShareVersionBanner";
import { useShareVersionWatch } from "@/features/collaboration/share/data/useShareVersionWatch";
import { publicClient } from "@/lib/backend/publicClient";

import { SHARED_GEAR_GRID, SharedGearCardSection, SharedGearTableSection } from "../components/sharing/SharedGearDepartment";
import { groupSharedGear, readSharedGearList, sharedGearSubtitle } from "../model/sharing/sharedGearList";

const WIDTH = "max-w-6xl";
export const INVALID_GEAR_LINK_TEXT = "This share link is invalid or has been disabled.";

export default function SharedGearList() {
  const { token } = useParams();
  useWarmTheme();
  const query = useQuery({
    queryKey: ["shared-gearlist", token],
    enabled: Boolean(token),
    retry: false,
    queryFn: async () => {
      const { data, error } = await publicClient.rpc("get_shared_gearlist", { p_token: token });
      if (error) throw new Error(error.message);
      return readSharedGearList(data);
    },
  });
  const list = query.data ?? null;
  const { isNewer } = useShareVersionWatch({ token, client: publicClient, loadedVersion: list?.shared_at });
  const fontFamily = list?.branding?.font_family ?? null;
  useEffect(() => loadBrandFont(fontFamily), [fontFamily]);
  const departments = useMemo(() => groupSharedGear(list?.items ?? []), [list]);

  if (token && query.isLoading) {
    return (
      <div className="flex min-h-dvh items-center justify-center">
        <Icon name="loader-circle" size="xl" className="animate-spin text-muted-foreground" aria-label="Loading" />
      </div>
    );
  }
  if (!list) {
    return (
      <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center" data-testid="shared-gear-invalid">
        <Icon name="triangle-alert" size="xl" className="text-muted-foreground" />
        <p className="m-0 text-sm text-muted-foreground">{INVALID_GEAR_LINK_TEXT}</p>
      </div>
    );
  }
  const accent = list.branding?.primary_color ?? undefined;
  return (
    <div
      className="min-h-dvh bg-[var(--bg-page)]"
      data-testid="shared-gear-page"
      style={{ color: "var(--text-pri)", fontFamily: fontFamily ? `'${fontFamily}', system-ui, sans-serif` : undefined }}
    >
      {isNewer ? <ShareVersionBanner onRefresh={() => void query.refetch()} /> : null}
      <SharedPageHeader
        title={list.project_title || "Untitled Project"}
        documentType="Gear List"
        subtitle={sharedGearSubtitle(list.items.length, departments.length)}
        accentColor={accent}
        maxWidth={WIDTH}
      />
      <main className={`mx-auto flex w-full flex-col gap-4 px-6 py-8 ${WIDTH}`}>
        {departments.length === 0 ? <p className="m-0 text-center text-sm text-muted-foreground">No equipment to display.</p> : null}
        {departments.length > 0 ? (
          <>
            <div className="hidden overflow-hidden rounded-lg border sm:block" style={{ borderColor: "var(--border)" }}>
              <div
                className="grid gap-3 border-b px-3 py-2 text-xs font-semibold uppercase tracking-wider"
                style={{ gridTemplateColumns: SHARED_GEAR_GRID, borderColor: "var(--border)", color: "var(--text-ter)" }}
              >
                <span>Item</span>
                <span>Qty</span>
                <span>Priority</span>
                <span>Owner</span>
                <span>Pickup</span>
              </div>
              {departments.map((department) => (
                <SharedGearTableSection key={department.value} department={department} accent={accent} />
              ))}
            </div>
            <div className="flex flex-col gap-4 sm:hidden">
              {departments.map((department) => (
                <SharedGearCardSection key={department.value} department={department} accent={accent} />
              ))}
            </div>
          </>
        ) : null}
      </main>
      <SharedPageFooter lastUpdatedIso={list.shared_at ?? list.last_updated} branding={list.branding} maxWidth={WIDTH} />
    </div>
  );
}
