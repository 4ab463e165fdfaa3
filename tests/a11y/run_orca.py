#!/usr/bin/python3
# Starts Debian's Orca as /usr/bin/orca does, with three differences that a test needs: the debug
# log is written line by line (Orca's own --debug-file is block-buffered, so a reader polling it
# waits for kilobytes and loses the tail when Orca is stopped); no other Orca of the same user is
# looked for (/usr/bin/orca refuses to start beside one, and kills it with --replace; tests of
# other builds may run one at the same time on their own buses); and the log says when Orca has
# handled every event it has been sent, so that a test can let it catch up before the next key.
#
#   run_orca.py DEBUG_LOG PREFS_DIR
import sys

sys.path.insert(1, "/usr/lib/python3/dist-packages")

from orca import debug  # noqa: E402

from speech_session import IDLE  # noqa: E402


def report_idle(dequeue):
    """Wraps the event manager's step that handles one queued event."""
    def handle_one(manager):
        rerun = dequeue(manager)
        if manager._eventQueue.empty():
            debug.println(debug.LEVEL_INFO, IDLE, True)
        return rerun
    return handle_one


def main():
    log_path, prefs_dir = sys.argv[1], sys.argv[2]
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    from orca import event_manager, orca

    event_manager.EventManager._dequeue = report_idle(event_manager.EventManager._dequeue)

    manager = orca.getSettingsManager()
    if not manager:
        print("run_orca: Orca's settings manager is missing", file=sys.stderr)
        return 1
    manager.activate(prefs_dir, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
