// The page's plain-text copy of the screenplay: the local draft while the project's script loads,
// then the stored text, later stored or broadcast texts only while no page-text save is pending,
// and every change the editor reports.
import { useCallback, useEffect, useRef, useState } from "react";

export interface PageTextSource {
  /** The project's own script page (not a script opened by id): the local draft may stand in. */
  readDraft: (() => Promise<string | null>) | null;
  isLoading: boolean;
  storedText: string | null | undefined;
  savePending: () => boolean;
}

export function usePageText({ readDraft, isLoading, storedText, savePending }: PageTextSource) {
  const [text, setText] = useState("");
  const [loaded, setLoaded] = useState(false);
  const lastStored = useRef<string | null>(null);
  const pending = useRef(savePending);
  pending.current = savePending;

  useEffect(() => {
    if (!readDraft || loaded) return;
    let live = true;
    void readDraft().then((draft) => {
      if (live && draft && !lastStored.current) setText((current) => current || draft);
    });
    return () => {
      live = false;
    };
  }, [readDraft, loaded]);

  useEffect(() => {
    if (isLoading) return;
    const stored = storedText ?? "";
    if (!loaded) {
      lastStored.current = stored;
      setText(stored);
      setLoaded(true);
      return;
    }
    if (stored === lastStored.current || pending.current()) return;
    lastStored.current = stored;
    setText(stored);
  }, [isLoading, storedText, loaded]);

  /** A text a peer broadcast: taken unless this page has a save of its own waiting. */
  const takeRemote = useCallback((remote: string) => {
    if (!pending.current()) setText(remote);
  }, []);

  return { pageText: text, setPageText: setText, loaded, takeRemote };
}
