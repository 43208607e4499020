// The public page of a call-sheet link (/share/callsheet/:token): the version the link is pinned
// to, as published, for anyone holding the link. E-mailed links add the recipient's tracking
// token, and the page then asks them to confirm receipt, or confirms at once.
import { useCallback, useEffect, useState } from "react";
import { useParams, useSearchParams } from "react-router-dom";

import { ShareVersionBanner } from "@/features/collaboration/share/components/ShareVersionBanner";
import { useShareVersionWatch } from "@/features/collaboration/share/data/useShareVersionWatch";
import { publicClient } from "@/lib/backend/publicClient";

import { NativeSharedCallsheet } from "../components/shared/NativeSharedCallsheet";
import { ReceiptConfirmBanner } from "../components/shared/ReceiptConfirmBanner";
import { SharedCallsheetView } from "../components/shared/SharedCallsheetView";
import { recordCallsheetOpen } from "../data/callsheetReceipt";
import { useSharedCallsheet } from "../data/useSharedCallsheet";
import { readReceiptParams, withoutReceiptParams, type ReceiptRequest } from "../model/sharedPayload";
import { isNativeCallsheetSnapshot } from "../model/snapshot";

function Unavailable() {
  return (
    <div className="flex min-h-dvh flex-col items-center justify-center gap-2 p-6 text-center">
      <h1 className="text-xl font-semibold">Callsheet unavailable</h1>
      <p className="text-sm text-[var(--text-sec)]">This link may be inactive or the callsheet has not been published yet.</p>
    </div>
  );
}

export default function SharedCallsheet() {
  const { token } = useParams();
  const [params, setParams] = useSearchParams();
  // Kept apart from the address: a confirmation removes the parameters, and the bar stays.
  const [receipt, setReceipt] = useState<ReceiptRequest>(() => readReceiptParams(params));
  useEffect(() => {
    const asked = readReceiptParams(params);
    if (asked.confirmed) setReceipt((current) => ({ ...current, confirmed: true }));
    else if (asked.trackingToken)
      setReceipt((current) => ({ ...current, trackingToken: asked.trackingToken, autoConfirm: asked.autoConfirm }));
  }, [params]);
  const { data, isLoading, error, refetch } = useSharedCallsheet(token);
  const { isNewer } = useShareVersionWatch({ token, client: publicClient, loadedVersion: data?.published_at });

  const openedWith = data && receipt.trackingToken && token ? receipt.trackingToken : null;
  useEffect(() => {
    if (token && openedWith) void recordCallsheetOpen(token, openedWith);
  }, [token, openedWith]);

  const onConfirmed = useCallback(() => {
    setReceipt((current) => ({ ...current, confirmed: true }));
    setParams((current) => withoutReceiptParams(current), { replace: true });
  }, [setParams]);

  if (isLoading) return <div className="flex min-h-dvh items-center justify-center text-sm">Loading callsheet…</div>;
  if (error || !data) return <Unavailable />;
  const snapshot = data.snapshot;
  return (
    <div className="h-dvh overflow-x-hidden overflow-y-auto bg-[var(--bg-page)]" data-rk-shared-callsheet-page>
      {isNewer ? <ShareVersionBanner onRefresh={refetch} /> : null}
      {receipt.confirmed || receipt.trackingToken ? (
        // One bar for the visit: confirming turns it into the confirmed bar instead of a new one.
        <ReceiptConfirmBanner
          trackingToken={receipt.trackingToken}
          alreadyConfirmed={receipt.confirmed}
          autoConfirm={receipt.autoConfirm}
          onConfirmed={onConfirmed}
        />
      ) : null}
      {isNativeCallsheetSnapshot(snapshot) ? (
        <NativeSharedCallsheet snapshot={snapshot} />
      ) : (
        <SharedCallsheetView
          projectTitle={data.project_title}
          callsheetTitle={data.callsheet_title}
          snapshot={snapshot}
          publishedAt={data.published_at}
          versionNumber={data.version_number}
        />
      )}
    </div>
  );
}
