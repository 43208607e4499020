// The objects panel's stars, loaded again whenever the signed-in user changes.
import { useCallback, useEffect, useRef, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";

import { isFixtureId } from "../model/fixtureCatalogue";
import { loadFavorites, readLocalFavorites, saveFavorite, writeLocalFavorites } from "./fixtureFavorites";

export function useFavoriteFixtures(): { favorites: ReadonlySet<string>; toggleFavorite: (id: string) => void } {
  const userId = useAuth().user?.id ?? null;
  const [favorites, setFavorites] = useState<ReadonlySet<string>>(readLocalFavorites);
  const current = useRef(favorites);
  current.current = favorites;

  useEffect(() => {
    let live = true;
    if (!userId) setFavorites(readLocalFavorites());
    else
      void loadFavorites(userId).then((loaded) => {
        if (live) setFavorites(loaded);
      });
    return () => {
      live = false;
    };
  }, [userId]);

  const toggleFavorite = useCallback(
    (id: string) => {
      if (!isFixtureId(id)) return;
      const next = new Set(current.current);
      const starred = !next.delete(id);
      if (starred) next.add(id);
      current.current = next;
      setFavorites(next);
      if (!userId) writeLocalFavorites(next);
      else queueMicrotask(() => void saveFavorite(userId, id, starred));
    },
    [userId],
  );

  return { favorites, toggleFavorite };
}
