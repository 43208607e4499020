// The public page of a shot-list link (/share/:token): the link's frozen copy of the scenes and
// shots it shares, under the project's brand, readable without signing in.
import { useQuery } from "@tanstack/react-query";
import { Icon } from "@/components/icons/Icon";
import { useEffect } from "react";
import { useParams } from "react-router-dom";

import { SharedPageFooter } from "@/features/branding/components/SharedPageFooter";
import { SharedPageHeader } from "@/features/branding/components/SharedPageHeader";
import { useWarmTheme } from "@/features/branding/components/useWarmTheme";
import { loadBrandFont } from "@/features/branding/model/brandUtils";
import { ShareSection } from "@/features/collaboration/share/components/ShareSection";
import { ShareVersionBanner } from "@/features/collaboration/share/components/ShareVersionBanner";
import { useShareVersionWatch } from "@/features/collaboration/share/data/useShareVersionWatch";
import { supabase } from "@/lib/backend/supabase";
import { safeOptionColour } from "../model/customFields";
import {
  byPositionOrZero,
  readSharedShotlist,
  sharedSubtitle,
  shotCountText,
  type SharedField,
  type SharedShot,
  type SharedShotlist,
  type SharedValue,
} from "../model/sharedShotlist";
import { shotStatusBadge } from "../model/shotStatus";

const WIDTH = "max-w-6xl";

function CustomValue({ field, value }: { field: SharedField; value: SharedValue | undefined }) {
  if (field.field_type === "text") return <>{value?.value_text || "—"}</>;
  if (!value?.value_option) return <>—</>;
  const option = field.options.find((entry) => entry.key === value.value_option);
  const label = option?.label ?? value.value_option;
  const colour = field.field_type === "status" ? safeOptionColour(option?.color) : undefined;
  if (!colour) return <>{label}</>;
  return (
    <span
      className="rounded-full border px-2 py-0.5 text-xs"
      style={{ background: `${colour}15`, borderColor: `${colour}30`, color: colour }}
    >
      {label}
    </span>
  );
}

function StatusBadge({ status }: { status: string | null }) {
  const badge = shotStatusBadge(status);
  return <span className={`rounded-full px-2 py-0.5 text-xs ${badge.className}`}>{badge.label}</span>;
}

function SceneShots({ shots, copy }: { shots: SharedShot[]; copy: SharedShotlist }) {
  const valueOf = (shotId: string, fieldId: string) =>
    copy.custom_field_values.find((value) => value.shot_id === shotId && value.field_id === fieldId);
  if (shots.length === 0) return <p className="text-sm text-muted-foreground">No shots</p>;
  return (
    <>
      <table className="hidden w-full text-left text-sm sm:table">
        <thead className="text-xs text-muted-foreground">
          <tr>
            {["Shot", "Description", "Type", "Angle", "Lens", "Notes", ...copy.custom_fields.map((field) => field.label), "Status"].map(
              (label, index) => (
                <th key={`${label}-${index}`} className="px-2 py-1 font-medium">
                  {label}
                </th>
              ),
            )}
          </tr>
        </thead>
        <tbody>
          {shots.map((shot) => (
            <tr key={shot.id} className="border-t border-border">
              <td className="px-2 py-1.5 font-medium">{shot.shot_number || "—"}</td>
              <td className="px-2 py-1.5">{shot.description || "—"}</td>
              <td className="px-2 py-1.5">{shot.type || "—"}</td>
              <td className="px-2 py-1.5">{shot.angle || "—"}</td>
              <td className="px-2 py-1.5">{shot.lens || "—"}</td>
              <td className="px-2 py-1.5">{shot.notes || "—"}</td>
              {copy.custom_fields.map((field) => (
                <td key={field.id} className="px-2 py-1.5">
                  <CustomValue field={field} value={valueOf(shot.id, field.id)} />
                </td>
              ))}
              <td className="px-2 py-1.5">
                <StatusBadge status={shot.status} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <ul className="flex flex-col gap-2 sm:hidden">
        {shots.map((shot) => (
          <li key={shot.id} className="rounded-lg border border-border p-3 text-sm">
            <div className="flex items-center justify-between">
              <span className="font-medium">{shot.shot_number || "—"}</span>
              <StatusBadge status={shot.status} />
            </div>
            <p className="mt-1">{shot.description || "—"}</p>
            <div className="mt-1 flex flex-wrap gap-1 text-xs">
              {[shot.type, shot.angle, shot.lens].filter(Boolean).map((pill, index) => (
                <span key={index} className="rounded-full bg-muted px-2 py-0.5">
                  {pill}
                </span>
              ))}
            </div>
            {shot.notes ? <p className="mt-1 text-muted-foreground">{shot.notes}</p> : null}
          </li>
        ))}
      </ul>
    </>
  );
}

export default function SharedShotList() {
  const { token } = useParams();
  useWarmTheme();
  const query = useQuery({
    queryKey: ["shared-shotlist", token],
    enabled: Boolean(token),
    retry: false,
    queryFn: async () => {
      const { data, error } = await supabase.rpc("get_shared_shotlist", { p_token: token });
      if (error) throw new Error(error.message);
      return readSharedShotlist(data);
    },
  });
  const copy = query.data ?? null;
  const { isNewer } = useShareVersionWatch({ token, client: supabase, loadedVersion: copy?.shared_at });
  const fontFamily = copy?.branding?.font_family ?? null;
  useEffect(() => loadBrandFont(fontFamily), [fontFamily]);

  if (token && query.isLoading) {
    return (
      <div className="flex min-h-dvh items-center justify-center">
        <Icon name="loader-circle" size="xl" className="animate-spin text-muted-foreground" aria-label="Loading" />
      </div>
    );
  }
  if (!copy) {
    return (
      <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center">
        <Icon name="triangle-alert" size="xl" className="text-amber-500" />
        <h1 className="text-xl font-semibold">Link inactive</h1>
        <p className="text-sm text-muted-foreground">This share link is no longer active or does not exist.</p>
      </div>
    );
  }
  const scenes = byPositionOrZero(copy.scenes);
  return (
    <div
      className="min-h-dvh bg-[var(--bg-page)]"
      style={{ fontFamily: fontFamily ? `'${fontFamily}', system-ui, sans-serif` : undefined }}
    >
      {isNewer ? <ShareVersionBanner onRefresh={() => void query.refetch()} /> : null}
      <SharedPageHeader
        title={copy.project_title || "Shot List"}
        documentType="Shot List"
        subtitle={sharedSubtitle(copy)}
        accentColor={copy.branding?.primary_color ?? undefined}
        maxWidth={WIDTH}
      />
      <main className={`mx-auto flex w-full flex-col gap-4 px-6 py-8 ${WIDTH}`}>
        {scenes.length === 0 ? (
          <p className="rounded-lg border border-dashed border-border p-8 text-center text-sm text-muted-foreground">
            No scenes to display for this share.
          </p>
        ) : (
          scenes.map((scene) => {
            const shots = byPositionOrZero(copy.shots.filter((shot) => shot.shotlist_scene_id === scene.id));
            return (
              <ShareSection
                key={scene.id}
                header={
                  <span className="flex flex-wrap items-center gap-2">
                    <span className="font-semibold">{scene.name}</span>
                    {scene.setting ? <span className="rounded-full bg-muted px-2 text-xs uppercase">{scene.setting}</span> : null}
                    {scene.time_of_day ? <span className="rounded-full bg-muted px-2 text-xs">{scene.time_of_day}</span> : null}
                    {scene.location ? <span className="text-sm text-muted-foreground">{scene.location}</span> : null}
                  </span>
                }
                meta={shotCountText(shots.length)}
                defaultOpen
              >
                <SceneShots shots={shots} copy={copy} />
              </ShareSection>
            );
          })
        )}
      </main>
      <SharedPageFooter lastUpdatedIso={copy.shared_at ?? copy.last_updated} branding={copy.branding} maxWidth={WIDTH} />
    </div>
  );
}
