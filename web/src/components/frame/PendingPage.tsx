// The frame that stands in for a page that is not part of this build yet: it names the page and
// shows whose session the page holds, so an address can be checked before its page exists.
import { useSuspenseQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";

function SignedInAs({ userId, email }: { userId: string; email: string | undefined }) {
  const { data } = useSuspenseQuery({
    queryKey: ["profile", userId],
    queryFn: async () => {
      const { data: row, error } = await supabase.from("profiles").select("display_name, username").eq("id", userId).maybeSingle();
      if (error) throw new Error(error.message);
      return row as { display_name: string | null; username: string | null } | null;
    },
  });
  const name = data?.username?.trim() || data?.display_name?.trim() || email || "Account";
  return <p data-testid="session-user">Signed in as {name}</p>;
}

export default function PendingPage({ name, title }: { name: string; title: string }) {
  const { user, loading } = useAuth();
  return (
    <main className="rk-pages-pending" data-testid="pending-page" data-page={name}>
      <h1>{title}</h1>
      <p>This page is not part of this build yet.</p>
      {loading ? null : user ? <SignedInAs userId={user.id} email={user.email} /> : <p data-testid="session-user">Not signed in</p>}
    </main>
  );
}
