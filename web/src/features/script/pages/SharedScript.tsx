// The public page of a script link (/share/script/:token): the link's frozen copy of the script
// under the project's brand, readable without signing in.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo, type ReactNode } from "react";
import { useParams } from "react-router-dom";

import { SharedPageFooter } from "@/features/branding/components/SharedPageFooter";
import { SharedPageHeader } from "@/features/branding/components/SharedPageHeader";
import { useWarmTheme } from "@/features/branding/components/useWarmTheme";
import { loadBrandFont } from "@/features/branding/model/brandUtils";
import { ShareVersionBanner } from "@/features/collaboration/share/components/ShareVersionBanner";
import { useShareVersionWatch } from "@/features/collaboration/share/data/useShareVersionWatch";
import { supabase } from "@/lib/backend/supabase";
import { SharedScriptBody } from "../components/SharedScriptBody";
import { sharedScriptBlocks } from "../model/sharedScriptBlocks";
import { fetchSharedScript, sharedScriptHeading, sharedScriptKey } from "../share/sharedScript";

const READING_WIDTH = "max-w-3xl";
function Centred({ children }: { children: ReactNode }) {
  return <div className="flex min-h-dvh flex-col items-center justify-center gap-2 bg-[var(--bg-page)] p-6 text-center">{children}</div>;
}

export default function SharedScript() {
  const { token } = useParams();
  useWarmTheme();
  const query = useQuery({
    queryKey: sharedScriptKey(token),
    enabled: Boolean(token),
    retry: false,
    queryFn: () => fetchSharedScript(supabase, token as string),
  });
  const payload = query.data ?? null;
  const { isNewer } = useShareVersionWatch({ token, client: supabase, loadedVersion: payload?.shared_at });
  const blocks = useMemo(() => sharedScriptBlocks(payload?.raw_content), [payload?.raw_content]);
  const fontFamily = payload?.branding?.font_family ?? null;
  useEffect(() => loadBrandFont(fontFamily), [fontFamily]);

  if (token && query.isLoading) {
    return (
      <Centred>
        <p role="status">Loading script…</p>
      </Centred>
    );
  }
  if (!payload) {
    return (
      <Centred>
        <h1 className="m-0 text-xl font-semibold">Script not found</h1>
        <p className="m-0 text-sm" style={{ color: "var(--text-sec)" }}>
          This link may have expired or been disabled.
        </p>
      </Centred>
    );
  }

  const { title, subtitle } = sharedScriptHeading(payload);
  const branding = payload.branding;
  return (
    <div
      className="min-h-dvh bg-[var(--bg-page)]"
      style={{ color: "var(--text-pri)", fontFamily: fontFamily ? `'${fontFamily}', system-ui, sans-serif` : undefined }}
    >
      {isNewer ? <ShareVersionBanner onRefresh={() => void query.refetch()} /> : null}
      <SharedPageHeader
        title={title}
        documentType="Script"
        subtitle={subtitle}
        accentColor={branding?.primary_color}
        maxWidth={READING_WIDTH}
      />
      <main className={`mx-auto w-full px-6 py-8 ${READING_WIDTH}`}>
        <SharedScriptBody blocks={blocks} />
      </main>
      <SharedPageFooter lastUpdatedIso={payload.shared_at ?? payload.last_updated} branding={branding} maxWidth={READING_WIDTH} />
    </div>
  );
}
