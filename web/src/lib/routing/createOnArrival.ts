// Links that ask a page to create a record on arrival carry ?create=<kind>; the page runs its
// create action once and drops the parameter, so a reload does not create again.
import { useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router-dom";

export const CREATE_PARAM = "create";

// Parsed against a base of our own so relative paths work; only the in-app part comes back.
const BASE = "http://reelmark.invalid";

export function withCreateParam(path: string, kind: string): string {
  const url = new URL(path, BASE);
  url.searchParams.set(CREATE_PARAM, kind);
  return `${url.pathname}${url.search}${url.hash}`;
}

export function useCreateOnArrival(kind: string, action: () => void, options: { ready?: boolean } = {}): void {
  const ready = options.ready ?? true;
  const { search, pathname, hash, key } = useLocation();
  const navigate = useNavigate();
  const actionRef = useRef(action);
  actionRef.current = action;
  // The location entry whose request has run, so an effect that runs twice creates once.
  const handled = useRef<string | null>(null);
  const requested = new URLSearchParams(search).get(CREATE_PARAM);

  useEffect(() => {
    if (requested !== kind || !ready || handled.current === key) return;
    handled.current = key;
    const params = new URLSearchParams(search);
    params.delete(CREATE_PARAM);
    const rest = params.toString();
    navigate({ pathname, search: rest ? `?${rest}` : "", hash }, { replace: true });
    actionRef.current();
    // eslint-disable-next-line react-hooks/exhaustive-deps -- the location is read when the parameter is seen; it is not a trigger of its own.
  }, [requested, kind, ready, key]);
}
