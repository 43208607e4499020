// The public page of a people link (/share/people/:token): the link's frozen contact sheet of
// the cast and crew under the project's brand, readable without signing in.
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

import { SharedPeopleSection } from "../components/SharedPeopleSection";
import { sortCrewByDepartment } from "../model/departments";
import { readSharedPeople, sharedCastRow, sharedCrewRow, sharedPeopleSubtitle } from "../model/peopleShare";

const WIDTH = "max-w-3xl";
export const INVALID_PEOPLE_LINK_TEXT = "This share link is invalid or has been disabled.";

export default function SharedPeople() {
  const { token } = useParams();
  useWarmTheme();
  const query = useQuery({
    queryKey: ["shared-people", token],
    enabled: Boolean(token),
    retry: false,
    queryFn: async () => {
      const { data, error } = await publicClient.rpc("get_shared_people", { p_token: token });
      if (error) throw new Error(error.message);
      return readSharedPeople(data);
    },
  });
  const sheet = query.data ?? null;
  const { isNewer } = useShareVersionWatch({ token, client: publicClient, loadedVersion: sheet?.shared_at });
  const fontFamily = sheet?.branding?.font_family ?? null;
  useEffect(() => loadBrandFont(fontFamily), [fontFamily]);
  const cast = useMemo(() => (sheet?.cast ?? []).map(sharedCastRow), [sheet]);
  const crew = useMemo(() => sortCrewByDepartment(sheet?.crew ?? []).map(sharedCrewRow), [sheet]);

  if (token && query.isLoading) {
    return (
      <div className="flex min-h-dvh items-center justify-center">
        <Icon name="loader-circle" size="xl" className="animate-spin text-muted-foreground" aria-label="Loading" />
      </div>
    );
  }
  if (!sheet) {
    return (
      <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center">
        <Icon name="users" size="xl" className="text-muted-foreground" />
        <p className="m-0 text-sm text-muted-foreground">{INVALID_PEOPLE_LINK_TEXT}</p>
      </div>
    );
  }
  const accent = sheet.branding?.primary_color ?? undefined;
  return (
    <div
      className="min-h-dvh bg-[var(--bg-page)]"
      data-testid="shared-people-page"
      style={{ color: "var(--text-pri)", fontFamily: fontFamily ? `'${fontFamily}', system-ui, sans-serif` : undefined }}
    >
      {isNewer ? <ShareVersionBanner onRefresh={() => void query.refetch()} /> : null}
      <SharedPageHeader
        title={sheet.project_title || "Untitled Project"}
        documentType="Cast & Crew"
        subtitle={sharedPeopleSubtitle(cast.length, crew.length)}
        accentColor={accent}
        maxWidth={WIDTH}
      />
      <main className={`mx-auto flex w-full flex-col gap-6 px-6 py-8 ${WIDTH}`}>
        {cast.length === 0 && crew.length === 0 ? (
          <p className="m-0 text-center text-sm text-muted-foreground">No people to display.</p>
        ) : null}
        {cast.length > 0 ? <SharedPeopleSection title="Cast" people={cast} accent={accent} /> : null}
        {crew.length > 0 ? <SharedPeopleSection title="Crew" people={crew} accent={accent} /> : null}
      </main>
      <SharedPageFooter lastUpdatedIso={sheet.shared_at ?? sheet.last_updated} branding={sheet.branding} maxWidth={WIDTH} />
    </div>
  );
}
